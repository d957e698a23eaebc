// What the game reads of the messages a bus sends it: real ones, as a
// dbus-daemon sent them to a connection that said Hello, asked NameHasOwner
// and then GetAddress of a name no one owns, and the same bytes broken as a
// faulty or hostile bus might break them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "ui/buses/BusMessage.h"

namespace seawrangler::test {
namespace {

using Status = BusMessageRead::Status;
using Argument = decltype(BusMessage::firstArgument);

// Bytes written in hexadecimal, spaces between them for the eye.
std::string Bytes(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == ' ') continue;
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
        ++i;
    }
    return bytes;
}

// Each line one or two units of 8 bytes, the alignment of header fields.
// The reply to Hello (call 1): the connection's name ":1.0". Bytes 80 to 88
// are the body.
const std::string kHelloReply = Bytes(
    "6c020101 09000000 01000000 3d000000"  // a return, body 9 bytes, serial 1, fields 61 bytes
    "06017300 04000000 3a312e30 00000000"  // destination ":1.0"
    "05017500 01000000"                    // reply serial 1
    "08016700 01730000"                    // signature "s"
    "07017300 14000000 6f72672e 66726565 6465736b 746f702e 44427573 00000000"  // sender
    "04000000 3a312e30 00");
// The signal that tells the connection it owns its name.
const std::string kNameAcquired = Bytes(
    "6c040101 09000000 02000000 8d000000"
    "01016f00 15000000 2f6f7267 2f667265 65646573 6b746f70 2f444275 73000000"  // path
    "02017300 14000000 6f72672e 66726565 6465736b 746f702e 44427573 00000000"  // interface
    "03017300 0c000000 4e616d65 41637175 69726564 00000000"                    // member
    "06017300 04000000 3a312e30 00000000"
    "08016700 01730000"
    "07017300 14000000 6f72672e 66726565 6465736b 746f702e 44427573 00000000"
    "04000000 3a312e30 00");
// NameHasOwner's reply (call 2): true. Bytes 80 to 83 are the body.
const std::string kOwnerReply = Bytes(
    "6c020101 04000000 03000000 3d000000"
    "06017300 04000000 3a312e30 00000000"
    "05017500 02000000"                    // reply serial 2, at byte 36
    "08016700 01620000"                    // signature "b", at byte 45
    "07017300 14000000 6f72672e 66726565 6465736b 746f702e 44427573 00000000"
    "01000000");
// The same reply in big-endian order, as a bus on such a machine sends it.
const std::string kOwnerReplyBigEndian = Bytes(
    "42020101 00000004 00000003 0000003d"
    "06017300 00000004 3a312e30 00000000"
    "05017500 00000002"
    "08016700 01620000"
    "07017300 00000014 6f72672e 66726565 6465736b 746f702e 44427573 00000000"
    "00000001");
// GetAddress answered by the bus itself (call 3): no one owns the name.
const std::string kNoOwnerError = Bytes(
    "6c030101 27000000 04000000 75000000"
    "06017300 04000000 3a312e30 00000000"
    "04017300 29000000 6f72672e 66726565 6465736b 746f702e 44427573 2e457272"  // error name
    "6f722e4e 616d6548 61734e6f 4f776e65 72000000 00000000"
    "05017500 03000000"
    "08016700 01730000"
    "07017300 14000000 6f72672e 66726565 6465736b 746f702e 44427573 00000000"
    "22000000 4e616d65 20226f72 672e6131 31792e42 75732220 646f6573 206e6f74 20657869 737400");

const char* Named(Status status) {
    switch (status) {
        case Status::kIncomplete: return "incomplete";
        case Status::kMalformed: return "malformed";
        case Status::kComplete: return "complete";
    }
    return "?";
}

// message with the byte at each offset replaced.
std::string Edited(std::string message, const std::vector<std::pair<std::size_t, std::uint8_t>>& edits) {
    for (const auto& [offset, value] : edits) message.at(offset) = static_cast<char>(value);
    return message;
}

TEST(BusMessageTest, ReadsTheTypeTheCallAnsweredAndTheFirstArgument) {
    struct Case {
        const char* name;
        std::string bytes;
        BusMessageType type;
        std::uint32_t replySerial;
        Argument argument;
    } cases[] = {
        {"Hello's reply", kHelloReply, BusMessageType::kMethodReturn, 1, std::string(":1.0")},
        {"a signal", kNameAcquired, BusMessageType::kSignal, 0, std::string(":1.0")},
        {"a boolean returned", kOwnerReply, BusMessageType::kMethodReturn, 2, true},
        {"false returned", Edited(kOwnerReply, {{80, 0}}), BusMessageType::kMethodReturn, 2, false},
        {"in big-endian order", kOwnerReplyBigEndian, BusMessageType::kMethodReturn, 2, true},
        {"an error", kNoOwnerError, BusMessageType::kError, 3,
         std::string("Name \"org.a11y.Bus\" does not exist")},
        {"an argument of another type", Edited(kOwnerReply, {{45, 'u'}}), BusMessageType::kMethodReturn, 2,
         std::monostate{}},
        {"a type D-Bus may define later", Edited(kOwnerReply, {{1, 9}}), BusMessageType{9}, 2, true},
        // With no signature there is no body; the signature's field becomes
        // one of a number.
        {"no argument", Edited(kOwnerReply, {{4, 0}, {40, 9}, {42, 'u'}}).substr(0, 80),
         BusMessageType::kMethodReturn, 2, std::monostate{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BusMessageRead read = ReadBusMessage(c.bytes);
        ASSERT_STREQ(Named(read.status), Named(Status::kComplete));
        EXPECT_EQ(read.length, c.bytes.size());
        EXPECT_EQ(static_cast<int>(read.message.type), static_cast<int>(c.type));
        EXPECT_EQ(read.message.replySerial, c.replySerial);
        EXPECT_EQ(read.message.firstArgument, c.argument);
    }
}

TEST(BusMessageTest, OfMessagesThatFollowEachOtherOnlyTheFirstIsRead) {
    const BusMessageRead read = ReadBusMessage(kHelloReply + kNameAcquired + kOwnerReply);
    ASSERT_STREQ(Named(read.status), Named(Status::kComplete));
    EXPECT_EQ(read.length, kHelloReply.size());
    EXPECT_EQ(read.message.replySerial, 1u);
}

TEST(BusMessageTest, AMessageIsIncompleteUntilItsLastByteHasArrived) {
    for (const std::string& message : {kHelloReply, kNameAcquired, kOwnerReply, kNoOwnerError}) {
        for (std::size_t arrived = 0; arrived < message.size(); ++arrived) {
            SCOPED_TRACE(arrived);
            EXPECT_STREQ(Named(ReadBusMessage(std::string_view(message).substr(0, arrived)).status),
                         Named(Status::kIncomplete));
        }
    }
}

TEST(BusMessageTest, ABrokenMessageIsMalformed) {
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a byte order D-Bus does not define", Edited(kOwnerReply, {{0, 'x'}})},
        {"a later protocol", Edited(kOwnerReply, {{3, 2}})},
        {"a body longer than any the game is sent", Edited(kOwnerReply, {{7, 0x10}})},
        {"fields longer than any the game is sent", Edited(kOwnerReply, {{15, 0x10}})},
        {"fields that end inside a field", Edited(kOwnerReply, {{12, 0x3c}})},
        {"fields counting the padding after them", Edited(kOwnerReply, {{12, 0x3e}})},
        {"the call answered given as a string", Edited(kOwnerReply, {{34, 's'}})},
        {"the signature given as a string", Edited(kOwnerReply, {{42, 's'}})},
        {"a field of a type within a type", Edited(kOwnerReply, {{50, 'v'}})},
        {"a field's type of two types", Edited(kOwnerReply, {{41, 2}})},
        {"a field's string without its nul", Edited(kOwnerReply, {{28, 'x'}})},
        {"a field's string longer than the fields", Edited(kOwnerReply, {{52, 0x15}})},
        {"a boolean neither true nor false", Edited(kOwnerReply, {{80, 2}})},
        {"a body too short for its boolean", Edited(kOwnerReply, {{4, 2}}).substr(0, 82)},
        {"a string longer than the body", Edited(kHelloReply, {{80, 5}})},
        {"a string of the longest length", Edited(kHelloReply, {{80, 0xff}, {81, 0xff}, {82, 0xff}, {83, 0xff}})},
        {"a string without its nul", Edited(kHelloReply, {{88, 'x'}})},
        {"a string with a nul inside", Edited(kHelloReply, {{85, 0}})},
        {"a body too short for its string", Edited(kHelloReply, {{4, 3}}).substr(0, 83)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(Named(ReadBusMessage(c.bytes).status), Named(Status::kMalformed));
    }
}

}  // namespace
}  // namespace seawrangler::test

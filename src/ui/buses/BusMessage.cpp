// D-Bus's wire format: a fixed header of 16 bytes (the byte order, the type,
// the flags, the protocol's version, the body's length and the serial), the
// length of an array of header fields, each a code and a variant aligned to
// 8 bytes, then the body from the next multiple of 8. Every value is aligned
// to its size from the start of the message.
#include "ui/buses/BusMessage.h"

#include <optional>

namespace seawrangler {
namespace {

constexpr std::uint8_t kLittleEndian = 'l';
constexpr std::uint8_t kBigEndian = 'B';
constexpr std::uint8_t kProtocolVersion = 1;
constexpr std::uint8_t kNoAutoStart = 0x2;
constexpr std::size_t kFixedHeaderLength = 16;
constexpr std::size_t kFieldsLengthOffset = 12;
constexpr std::size_t kFieldAlignment = 8;
// The answers the game asks for take a few hundred bytes, and the bus sends
// it nothing else unasked but its own short signals.
constexpr std::uint64_t kLongestMessage = 1 << 16;

enum FieldCode : std::uint8_t {
    kPath = 1,
    kInterface = 2,
    kMember = 3,
    kReplySerial = 5,
    kDestination = 6,
    kSignature = 8,
};

constexpr std::size_t AlignedUp(std::size_t offset, std::size_t alignment) {
    return (offset + alignment - 1) / alignment * alignment;
}

// Little-endian, as the game sends every message.
class Writer {
public:
    void Byte(std::uint8_t value) { bytes_ += static_cast<char>(value); }
    void Align(std::size_t alignment) { bytes_.resize(AlignedUp(bytes_.size(), alignment), '\0'); }
    void U32(std::uint32_t value) {
        Align(4);
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
    }
    void String(std::string_view text) {
        U32(static_cast<std::uint32_t>(text.size()));
        bytes_ += text;
        Byte(0);
    }
    void Signature(std::string_view types) {
        Byte(static_cast<std::uint8_t>(types.size()));
        bytes_ += types;
        Byte(0);
    }
    void Field(FieldCode code, char type, std::string_view value) {
        Align(kFieldAlignment);
        Byte(code);
        Signature({&type, 1});
        if (type == 'g') {
            Signature(value);
        } else {
            String(value);
        }
    }
    // Writes value over the four bytes at offset.
    void U32At(std::size_t offset, std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) bytes_[offset++] = static_cast<char>(value >> shift);
    }
    std::string& bytes() { return bytes_; }

private:
    std::string bytes_;
};

// Reads values from a part of a message whose first byte lies at an offset
// aligned to 8, so that alignment from the part's start is alignment from
// the message's. Each read fails, rather than reads past the part's end.
class Reader {
public:
    Reader(std::string_view part, bool bigEndian, std::size_t position = 0)
        : part_(part), bigEndian_(bigEndian), position_(position) {}

    bool AtEnd() const { return position_ >= part_.size(); }
    bool Align(std::size_t alignment) {
        position_ = AlignedUp(position_, alignment);
        return position_ <= part_.size();
    }
    std::optional<std::uint8_t> Byte() {
        if (AtEnd()) return std::nullopt;
        return static_cast<std::uint8_t>(part_[position_++]);
    }
    std::optional<std::uint32_t> U32() {
        if (!Align(4) || part_.size() - position_ < 4) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value = value << 8 | static_cast<std::uint8_t>(part_[position_ + (bigEndian_ ? i : 3 - i)]);
        }
        position_ += 4;
        return value;
    }
    std::optional<std::string_view> String() {
        const std::optional<std::uint32_t> length = U32();
        return length ? Text(*length) : std::nullopt;
    }
    std::optional<std::string_view> Signature() {
        const std::optional<std::uint8_t> length = Byte();
        return length ? Text(*length) : std::nullopt;
    }

private:
    // length bytes and the nul after them, which none of them may be.
    std::optional<std::string_view> Text(std::uint32_t length) {
        if (part_.size() - position_ <= length || part_[position_ + length] != '\0') return std::nullopt;
        const std::string_view text = part_.substr(position_, length);
        if (text.find('\0') != std::string_view::npos) return std::nullopt;
        position_ += length + 1;
        return text;
    }

    std::string_view part_;
    bool bigEndian_;
    std::size_t position_;
};

struct HeaderFields {
    std::uint32_t replySerial = 0;
    std::string_view signature;
};

// Only fields whose value is a single basic type can be passed over
// without reading D-Bus's whole type system; the bus sends no others.
std::optional<HeaderFields> ReadFields(Reader fields) {
    HeaderFields found;
    while (!fields.AtEnd()) {
        if (!fields.Align(kFieldAlignment)) return std::nullopt;
        const std::optional<std::uint8_t> code = fields.Byte();
        const std::optional<std::string_view> signature = fields.Signature();
        if (!code || !signature || signature->size() != 1) return std::nullopt;
        const char type = signature->front();
        if ((*code == kReplySerial && type != 'u') || (*code == kSignature && type != 'g')) return std::nullopt;
        if (type == 'u') {
            const std::optional<std::uint32_t> value = fields.U32();
            if (!value) return std::nullopt;
            if (*code == kReplySerial) found.replySerial = *value;
        } else if (type == 'g') {
            const std::optional<std::string_view> value = fields.Signature();
            if (!value) return std::nullopt;
            if (*code == kSignature) found.signature = *value;
        } else if (type != 's' && type != 'o') {
            return std::nullopt;
        } else if (!fields.String()) {
            return std::nullopt;
        }
    }
    return found;
}

// Nothing when the body breaks the rules of its first argument's type.
std::optional<decltype(BusMessage::firstArgument)> ReadFirstArgument(Reader body, std::string_view signature) {
    if (signature.empty()) return std::monostate{};
    if (signature.front() == 'b') {
        const std::optional<std::uint32_t> value = body.U32();
        if (!value || *value > 1) return std::nullopt;
        return *value == 1;
    }
    if (signature.front() == 's') {
        const std::optional<std::string_view> value = body.String();
        if (!value) return std::nullopt;
        return std::string(*value);
    }
    return std::monostate{};
}

}  // namespace

std::string MarshalMethodCall(const BusMethodCall& call, std::uint32_t serial) {
    Writer body;
    for (const std::string& argument : call.arguments) body.String(argument);
    Writer message;
    message.Byte(kLittleEndian);
    message.Byte(static_cast<std::uint8_t>(BusMessageType::kMethodCall));
    message.Byte(kNoAutoStart);
    message.Byte(kProtocolVersion);
    message.U32(static_cast<std::uint32_t>(body.bytes().size()));
    message.U32(serial);
    message.U32(0);  // the fields' length, known once they are written
    message.Field(kPath, 'o', call.path);
    message.Field(kInterface, 's', call.interface);
    message.Field(kMember, 's', call.member);
    message.Field(kDestination, 's', call.destination);
    if (!call.arguments.empty()) message.Field(kSignature, 'g', std::string(call.arguments.size(), 's'));
    message.U32At(kFieldsLengthOffset, static_cast<std::uint32_t>(message.bytes().size() - kFixedHeaderLength));
    message.Align(kFieldAlignment);
    return message.bytes() + body.bytes();
}

BusMessageRead ReadBusMessage(std::string_view bytes) {
    using Status = BusMessageRead::Status;
    BusMessageRead read;
    if (bytes.size() < kFixedHeaderLength) return read;
    read.status = Status::kMalformed;
    const auto order = static_cast<std::uint8_t>(bytes[0]);
    if ((order != kLittleEndian && order != kBigEndian) || bytes[3] != kProtocolVersion) return read;
    // The fixed header has all arrived, so its numbers can be read.
    Reader fixed(bytes.substr(0, kFixedHeaderLength), order == kBigEndian, 4);
    const std::uint32_t bodyLength = *fixed.U32();
    fixed.U32();  // the serial, which only the bus's answers refer to
    const std::uint32_t fieldsLength = *fixed.U32();
    const std::uint64_t fieldsEnd = kFixedHeaderLength + std::uint64_t{fieldsLength};
    const std::uint64_t bodyStart = AlignedUp(fieldsEnd, kFieldAlignment);
    const std::uint64_t length = bodyStart + bodyLength;
    if (length > kLongestMessage) return read;
    if (bytes.size() < length) {
        read.status = Status::kIncomplete;
        return read;
    }
    const std::optional<HeaderFields> fields =
        ReadFields(Reader(bytes.substr(0, fieldsEnd), order == kBigEndian, kFixedHeaderLength));
    if (!fields) return read;
    const std::optional<decltype(BusMessage::firstArgument)> argument =
        ReadFirstArgument(Reader(bytes.substr(bodyStart, bodyLength), order == kBigEndian), fields->signature);
    if (!argument) return read;
    read.status = Status::kComplete;
    read.length = length;
    read.message = {static_cast<BusMessageType>(static_cast<std::uint8_t>(bytes[1])), fields->replySerial, *argument};
    return read;
}

}  // namespace seawrangler

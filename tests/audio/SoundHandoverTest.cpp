// The handover between the window's thread and the sound thread: the newest
// request wins, the sound thread is woken by each and only then, and the
// window learns whether its newest sound is the one playing.
#include "sound/SoundHandover.h"

#include <gtest/gtest.h>
#include <poll.h>

namespace seawrangler {
namespace {

// A zero timeout makes this a look at the descriptor, not a wait. Nothing is read from it, so a
// pending wake is still pending afterwards and two calls in a row agree.
bool Woken(const SoundHandover& handover) {
    pollfd watch{handover.WakeFd(), POLLIN, 0};
    return poll(&watch, 1, 0) == 1;
}

// Two equal bytes mark which sound came through. The number is left at 0, since the handover gives
// its own when the sound is posted.
Sound SoundOf(char sample) { return {0, {8000, 1, 16}, {sample, sample}, {}}; }

TEST(SoundHandoverTest, TheSoundThreadIsWokenByARequestAndTakesItOnce) {
    SoundHandover handover;
    ASSERT_TRUE(handover.Valid());
    EXPECT_FALSE(Woken(handover));
    EXPECT_EQ(handover.Take(), nullptr);
    handover.PostSound(SoundOf(1));
    EXPECT_TRUE(Woken(handover));
    const auto request = handover.Take();
    ASSERT_NE(request, nullptr);
    ASSERT_TRUE(request->sound);
    EXPECT_EQ(request->sound->samples, std::vector<char>(2, 1));
    EXPECT_FALSE(Woken(handover));
    EXPECT_EQ(handover.Take(), nullptr);
}

TEST(SoundHandoverTest, OnlyTheNewestRequestNotYetTakenCounts) {
    SoundHandover handover;
    handover.PostSound(SoundOf(1));
    handover.PostSound(SoundOf(2));
    const auto sound = handover.Take();
    ASSERT_TRUE(sound && sound->sound);
    EXPECT_EQ(sound->sound->samples, std::vector<char>(2, 2));
    // Posted with number 0 and taken with 2: numbers are given at posting, and the replaced sound
    // has used up 1.
    EXPECT_EQ(sound->sound->number, 2u);

    handover.PostSound(SoundOf(3));
    handover.PostStop();
    const auto stop = handover.Take();
    ASSERT_NE(stop, nullptr);
    // A stop is a request that carries no sound, which keeps it apart from the null that means
    // nothing was asked.
    EXPECT_FALSE(stop->sound);
}

TEST(SoundHandoverTest, OnlyTheNewestSoundPlayingCountsAsPlaying) {
    SoundHandover handover;
    EXPECT_FALSE(handover.NewestIsPlaying());
    handover.PostSound(SoundOf(1));
    const std::uint64_t first = handover.Take()->sound->number;
    handover.SetPlaying(first);
    EXPECT_TRUE(handover.NewestIsPlaying());
    // Posting alone ends the claim to be playing: the newest number is now 2 while the thread last
    // reported 1.
    handover.PostSound(SoundOf(2));
    EXPECT_FALSE(handover.NewestIsPlaying()) << "the first still plays, not the newest";
    const std::uint64_t second = handover.Take()->sound->number;
    handover.SetPlaying(second);
    EXPECT_TRUE(handover.NewestIsPlaying());
    handover.PostStop();
    EXPECT_FALSE(handover.NewestIsPlaying()) << "cut off, though the thread has not taken it";
    handover.SetPlaying(std::nullopt);
    EXPECT_FALSE(handover.NewestIsPlaying());
}

// Quitting is told by a flag of its own, so the thread must look at QuitAsked when woken and not
// rely on Take alone.
TEST(SoundHandoverTest, AskingToQuitWakesTheSoundThread) {
    SoundHandover handover;
    handover.AskToQuit();
    EXPECT_TRUE(handover.QuitAsked());
    EXPECT_TRUE(Woken(handover));
}

}  // namespace
}  // namespace seawrangler

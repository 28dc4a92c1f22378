// What the resource manager's factory makes, as the cache sees it afterwards.
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/Song.h"
#include "zellib/platform/VSound.h"

#include <gtest/gtest.h>

// A song is cached under the type it was asked for: asked again it is the same
// object, and a sound effect of its number is never the song (found by fuzzing:
// every request made another song, and a "WAV " request got the song).
TEST(ResourceFactory, SongIsCachedAsSongAndNeverServedAsASound) {
    ResourceManager manager;
    Resource* song = manager.Get(kResSONG, 9);
    ASSERT_NE(dynamic_cast<Song*>(song), nullptr);
    EXPECT_EQ(manager.Get(kResSONG, 9), song);
    EXPECT_EQ(manager.GetLockCount(song), 2);
    Resource* sound = manager.Get(kResWAV, 9);
    EXPECT_NE(sound, song);
    EXPECT_NE(dynamic_cast<VSound*>(sound), nullptr);
    EXPECT_EQ(manager.GetCacheSize(), 2);
}

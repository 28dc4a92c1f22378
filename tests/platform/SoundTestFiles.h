// Sound fixtures shared by the platform and back-end tests: WAVE and "CMP "
// bytes made in memory, written as loose resources under a temporary folder
// that an application's resource manager searches.
#pragma once
#include "tests/support/TestSupport.h"
#include "zellib/platform/ImaAdpcm.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/RiffWave.h"
#include "zellib/platform/SystemServices.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VSound.h"
#include "zellib/platform/VSoundManager.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace soundtest {

// Writes the low byte first whatever the host's byte order. Going through uint16_t keeps sign bits
// out of the shift: -2 becomes FE FF.
inline std::vector<uint8_t> Pcm16(const std::vector<int16_t>& s) {
    std::vector<uint8_t> b(s.size() * 2);
    for (size_t i = 0; i < s.size(); ++i) {
        b[2 * i] = uint8_t(uint16_t(s[i]) & 0xFF);
        b[2 * i + 1] = uint8_t(uint16_t(s[i]) >> 8);
    }
    return b;
}

inline std::vector<uint8_t> Wave(int channels, uint32_t rate, int bits, const std::vector<uint8_t>& data,
                                 size_t trailing = 0) {
    return RiffWave::Make(channels, rate, bits, data.data(), data.size(), trailing);
}

// 22,050 Hz 16-bit mono: frames samples of a ramp.
inline std::vector<uint8_t> MonoWave(uint32_t frames, uint32_t rate = 22050) {
    std::vector<int16_t> s(frames);
    // The values climb by 37 from -10000 and wrap below 10000: sample 540 is 9980 and sample 541
    // is -9983. The subtraction is unsigned, and the cast to int16_t brings back the sign.
    for (uint32_t i = 0; i < frames; ++i)
        s[i] = int16_t((i * 37) % 20000 - 10000);
    return Wave(1, rate, 16, Pcm16(s));
}

// A 32-byte header, zero but for the decoded size in bytes at offset 8, then two samples to a
// byte. Five samples give 35 bytes and a stored size of 10.
inline std::vector<uint8_t> Cmp(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> out(32 + (samples.size() + 1) / 2, 0);
    uint32_t size = uint32_t(samples.size() * 2);
    for (int i = 0; i < 4; ++i)
        out[8 + i] = uint8_t(size >> (8 * i));
    ImaAdpcm::Encode(samples.data(), samples.size(), out.data() + 32);
    return out;
}

class Files {
public:
    Files() { AddResourceFolder(m_dir.Path().c_str()); }
    // The application goes first, while the clock, services and folders it was started with are
    // still set. The rest puts shared settings back for the next test; m_dir is destroyed after
    // this body.
    ~Files() {
        m_app.reset();
        SetSoundClock(nullptr);
        ChangeSystemServices([](SystemServices& s) { s.serviceSound = nullptr; });
        SetSoundSampleWidth(16);
        ClearResourceFolders();
        FreePrfFolders();
        ClearPrfNames();
    }
    void Put(const std::string& leaf, const std::vector<uint8_t>& bytes) {
        zeltest::WriteFileBytes(m_dir / leaf, bytes);
    }
    void Put(int number, const char* ext, const std::vector<uint8_t>& bytes) {
        Put(std::to_string(number) + "." + ext, bytes);
    }
    // The application and its resource manager, with these settings.
    VApplication& Start(const std::string& settings = "") {
        // The file must be written before OpenSettings reads it. The caller passes only the lines
        // that go under the section heading.
        zeltest::WriteFileBytes(m_dir / "settings.ini", [&] {
            std::string t = "[Settings]\n" + settings;
            return std::vector<uint8_t>(t.begin(), t.end());
        }());
        // On a second Start the new application is built before the old one is destroyed, and
        // references to the old one end here.
        m_app = std::make_unique<VApplication>();
        m_app->OpenSettings((m_dir / "settings.ini").c_str());
        m_app->Init();
        return *m_app;
    }
    // Null until Start has run; the caller does not own the result.
    ResourceManager* Manager() { return m_app ? m_app->m_poResourceManager : nullptr; }
    const std::filesystem::path& Dir() const { return m_dir.Path(); }

private:
    zeltest::TempDir m_dir;
    std::unique_ptr<VApplication> m_app;
};

} // namespace soundtest

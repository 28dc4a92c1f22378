// The application over the built data set's main archive, for tests of fonts
// and texts; resources a test makes itself go straight into the cache.
#pragma once
#include "tests/support/TestSupport.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zeltest {

class DataSetApp {
public:
    DataSetApp() {
        AddPrfFolder(DataDir().c_str());
        AddResourcePackageName("Dovra Casino 6.prf");
        m_app = std::make_unique<VApplication>();
        m_app->Init();
    }
    ~DataSetApp() {
        m_app.reset();
        ClearResourceFolders();
        FreePrfFolders();
        ClearPrfNames();
    }
    VApplication* App() const { return m_app.get(); }
    ResourceManager* Manager() const { return m_app->m_poResourceManager; }

    // A resource made from bytes, cached unlocked as if it had been loaded.
    void AddResource(uint32_t type, int32_t number, const std::vector<uint8_t>& bytes) {
        Resource* r = new Resource(type, number, bytes.data(), uint32_t(bytes.size()), Manager());
        Manager()->AddResource(r);
        Manager()->Release(r);
    }

private:
    std::unique_ptr<VApplication> m_app;
};

inline void Put16(std::vector<uint8_t>& out, int v) {
    out.resize(out.size() + 2);
    StoreLE16(out.data() + out.size() - 2, uint16_t(v));
}

} // namespace zeltest

/*
 * Builds a test device with the old social modules registered, and lets tests load those modules
 * by name and search the device's output for secrets. A derived fixture calls start() first, since
 * load() and leaked() both go through the device that it creates.
 */
#pragma once

#include "base/Json.h"
#include "engine/native/Extensions.h"
#include "support/services/ScriptedSocialPlugin.h"
#include "support/services/TestLibrary.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/old/social/OldSocialModules.h"

#include <gmock/gmock.h>

namespace mw::test {

/// The library with the superseded social clients known to its loader, over a scripted plug-in.
class OldSocialTest : public testing::Test {
protected:
    // May be called again within a test: the device is replaced, while the plug-in and the key
    // folder stay, so a credential written by one run is found by the next.
    void start(zm::OldSocialConfig old = {}) {
        device.emplace(folders, zm::ServicesConfig{}, zm::MonetisationConfig(), setup);
        device->frames();
        device->engine().extensions().install<zm::SocialNetworkPlugin>(plugin);
        if (old.fb.graphAddress.empty())
            old.fb.graphAddress = "https://graph.test";
        if (old.credentials.empty())
            old.credentials = keys.path() / "credentials";
        zm::provideOldSocialModules(library(), std::move(old));
    }

    template <class Module>
    [[nodiscard]] std::shared_ptr<Module> load(std::string_view name) {
        auto module = library().modules.require<Module>(name);
        EXPECT_TRUE(module) << name;
        return module;
    }

    /// Whether any line of the console or any error hit holds `secret`.
    [[nodiscard]] bool leaked(std::string_view secret) const {
        // Sees the present device alone, so ask before restarting. An empty secret would match any
        // line.
        const auto holds = [secret](const std::string& line) {
            return line.find(secret) != std::string::npos;
        };
        return std::any_of(device->console.begin(), device->console.end(), holds) ||
               std::any_of(device->tracker.errors.begin(), device->tracker.errors.end(), holds);
    }

    [[nodiscard]] const zm::LibraryServices& library() const { return device->services(); }

    // Declared before the device, and therefore destroyed after it.
    TestFolders folders;
    LibrarySetup setup{};
    std::optional<TestLibrary> device;
    std::vector<std::string> heard;
    ScratchFolder keys;
    std::shared_ptr<ScriptedSocialPlugin> plugin = std::make_shared<ScriptedSocialPlugin>();
};

} // namespace mw::test

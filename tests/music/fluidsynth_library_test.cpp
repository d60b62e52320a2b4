// The synthesizer library opened at run time: found with every function, or a
// reason that names what is missing.
#include "platform/fluidsynth_library.h"

#include <string>

#include <gtest/gtest.h>

namespace pelkora::test {
namespace {

TEST(FluidSynthLibrary, TheBuildsOwnLibraryOpensWithEveryFunction) {
    std::string reason;
    const auto library = FluidSynthLibrary::open(FluidSynthLibrary::kFileName, reason);
    ASSERT_NE(library, nullptr) << reason;
    EXPECT_TRUE(reason.empty());
#define PELKORA_EXPECT_BOUND(name) EXPECT_NE(library->name, nullptr) << #name;
    PELKORA_FLUIDSYNTH_FUNCTIONS(PELKORA_EXPECT_BOUND)
#undef PELKORA_EXPECT_BOUND
    // A call through the table reaches the real library.
    fluid_settings_t* settings = library->new_fluid_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(library->fluid_settings_setint(settings, "synth.polyphony", 64), FLUID_OK);
    library->delete_fluid_settings(settings);
}

TEST(FluidSynthLibrary, WhatCannotBeUsedIsNamed) {
    struct Case {
        const char* file;
        std::string reasonPart;
    };
    const Case cases[] = {
        {"libpelkora-no-such-library.so.1", "библиотека libpelkora-no-such-library.so.1 не загружается"},
        // A real library, but not this one: the first function it lacks is named.
        {"libsqlite3.so.0", "в библиотеке libsqlite3.so.0 нет функции fluid_set_log_function"},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_EQ(FluidSynthLibrary::open(c.file, reason), nullptr) << c.file;
        EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << reason;
    }
}

}  // namespace
}  // namespace pelkora::test

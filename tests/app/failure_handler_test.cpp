// What the top-level failure handler shows for each kind of failure.
#include "app/failure_handler.h"

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "platform/store_error.h"
#include "tests/platform/error_text.h"
#include "tests/support/recording_critical_message.h"

namespace pelkora::test {
namespace {

// One failure kind: a label for the test name, a callable that throws it, and the exact text the
// handler must show.
struct Failure {
    const char* name;
    std::function<void()> raise;
    std::string shown;  // UTF-8
};

// gtest's printer hook, so a failing case is named by its label instead of a dump of the struct's
// bytes.
void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

class FailureHandlerTest : public ::testing::TestWithParam<Failure> {};

TEST_P(FailureHandlerTest, ShowsTheProgramsOwnFailureAsItIsAndAnyOtherInRussianFirst) {
    RecordingCriticalMessage message;
    FailureHandler failure(message);
    try {
        GetParam().raise();
    } catch (...) {
        // Called inside the catch block, while the thrown object is still the exception being
        // handled.
        failure.ReportCurrentException();
    }
    ASSERT_EQ(message.texts.size(), 1u);
    EXPECT_EQ(message.texts[0].toStdString(), GetParam().shown);
    EXPECT_TRUE(failure.failed());
    // The first line is the player's, in Russian; a library's English may only follow it.
    const QString first = message.texts[0].section(QLatin1Char('\n'), 0, 0);
    // front() needs a non-empty first line, and every expected text here starts with a Cyrillic
    // letter.
    EXPECT_EQ(first.front().script(), QChar::Script_Cyrillic) << first.toStdString();
    EXPECT_FALSE(hasEnglishPhrase(first.toStdString())) << first.toStdString();
}

// A standard-library error whose English what() text may appear only after the Russian lead line.
const std::filesystem::filesystem_error kLibraryError("cannot get current path",
                                                      std::make_error_code(std::errc::no_such_file_or_directory));

// StoreError is shown verbatim, bad_alloc as a fixed sentence, any other std::exception as the
// generic line, a blank line and its what(), and a thrown int as the generic line alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailureHandlerTest,
    ::testing::Values(Failure{"StoreError", [] { throw StoreError("Не найден файл базы данных «/игра/pelbase.mdb»."); },
                              "Не найден файл базы данных «/игра/pelbase.mdb»."},
                      Failure{"OutOfMemory", [] { throw std::bad_alloc(); },
                              "Программе не хватило памяти, и она не может продолжать работу."},
                      Failure{"LibraryError", [] { throw kLibraryError; },
                              std::string("Непредвиденный сбой программы.\n\nПодробности: ") + kLibraryError.what()},
                      Failure{"LogicError", [] { throw std::logic_error("the best-players table is not open"); },
                              "Непредвиденный сбой программы.\n\nПодробности: the best-players table is not open"},
                      Failure{"NotAnException", [] { throw 42; }, "Непредвиденный сбой программы."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelkora::test

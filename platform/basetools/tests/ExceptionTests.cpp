/*
 * Fixes the contract of two exception families: recoverable ones derive from std::exception and
 * unrecoverable ones do not. The static assertions pin the class relations at compile time, and
 * the tests then throw real objects to check which handlers catch them and which texts arrive.
 * Both families carry a user text in what() and a technical text in whatDetailed().
 */
#include <basetools/RecoverableException.h>
#include <basetools/UnrecoverableException.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

static_assert(std::is_base_of_v<std::exception, RecoverableException>);
// is_base_of also holds for a private base, which a handler could not catch through. The throwing
// tests below cover that part.
static_assert(std::is_base_of_v<RecoverableException, UserInputE>);
static_assert(std::is_base_of_v<RecoverableException, ProjectLoadE>);
static_assert(std::is_base_of_v<RecoverableException, XmlPropE>);
static_assert(std::is_base_of_v<RecoverableException, PatchConfigE>);
// Adding std::exception as a base would let general handlers swallow these failures, so the build
// stops instead.
static_assert(!std::is_base_of_v<std::exception, UnrecoverableException>);
static_assert(std::is_base_of_v<UnrecoverableException, MechCalcE>);
static_assert(std::has_virtual_destructor_v<RecoverableException>);
static_assert(std::has_virtual_destructor_v<UnrecoverableException>);

namespace {

struct Thrower {
    const char* name;
    std::function<void()> raise;
    // The user text comes first here, while the two-argument constructors take the technical text
    // first.
    std::string what;
    std::string detailed;
};

class RecoverableFamily : public ::testing::TestWithParam<Thrower> {};

// A recoverable failure must reach a std::exception handler (the presenters' and the project
// loader's) with its user text, and a RecoverableException handler with its technical text.
TEST_P(RecoverableFamily, IsCaughtAsStdExceptionWithItsTexts)
{
    const Thrower& t = GetParam();
    try {
        t.raise();
        FAIL() << "nothing thrown";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), t.what);
        const auto* recoverable = dynamic_cast<const RecoverableException*>(&e);
        // Leaves the test before the null pointer would be used in the next line.
        ASSERT_NE(recoverable, nullptr);
        EXPECT_EQ(std::string(recoverable->whatDetailed()), t.detailed);
    }
}

// One text given alone serves as both, and an empty detail is replaced by the message. A null
// pointer must become empty text, since building a std::string from null is undefined.
INSTANTIATE_TEST_SUITE_P(
    Exceptions, RecoverableFamily,
    ::testing::Values(
        Thrower{"UserInputEDetailAndMessage", [] { throw UserInputE("no group selected", "Select a group."); },
                "Select a group.", "no group selected"},
        Thrower{"UserInputEEmptyDetail", [] { throw UserInputE("", "Select a group."); }, "Select a group.",
                "Select a group."},
        Thrower{"UserInputEStrings", [] { throw UserInputE(std::string("d"), std::string("m")); }, "m", "d"},
        Thrower{"UserInputEMessageOnly", [] { throw UserInputE(std::string("m")); }, "m", "m"},
        Thrower{"ProjectLoadE", [] { throw ProjectLoadE("Wrong type of XML node."); }, "Wrong type of XML node.",
                "Wrong type of XML node."},
        Thrower{"ProjectLoadEString", [] { throw ProjectLoadE(std::string("bad")); }, "bad", "bad"},
        Thrower{"XmlPropE", [] { throw XmlPropE("getter", "missing"); }, "missing", "getter"},
        Thrower{"PatchConfigE", [] { throw PatchConfigE("no configuraion"); }, "no configuraion",
                "no configuraion"},
        Thrower{"NullTextIsEmpty", [] { throw ProjectLoadE(static_cast<const char*>(nullptr)); }, "", ""},
        Thrower{"BaseItself", [] { throw RecoverableException("base"); }, "base", "base"}),
    [](const auto& info) { return std::string(info.param.name); });

// The rigging failure must not be swallowed by the handlers of std::exception that wrap
// recoverable failures; only a handler of UnrecoverableException stops it.
TEST(UnrecoverableFamily, SlipsPastStdExceptionHandlers)
{
    bool reachedStd = false;
    bool reachedUnrecoverable = false;
    try {
        // The inner try stands for code that wraps recoverable failures. If MechCalcE were a
        // std::exception, it would end there and the outer handler would never run.
        try {
            throw MechCalcE();
        } catch (const std::exception&) {
            reachedStd = true;
        }
    } catch (const UnrecoverableException& e) {
        reachedUnrecoverable = true;
        EXPECT_STRNE(e.what(), "");
        EXPECT_STRNE(e.whatDetailed(), "");
    }
    EXPECT_FALSE(reachedStd);
    EXPECT_TRUE(reachedUnrecoverable);
}

// A copied exception (catch by value, rethrow) must keep its own texts.
TEST(RecoverableFamily, CopyKeepsTexts)
{
    UserInputE original("detail", "message");
    UserInputE copy = original;
    EXPECT_STREQ(copy.what(), "message");
    EXPECT_STREQ(copy.whatDetailed(), "detail");
    // The order matches UserInputE: detail first, then the text for what().
    UnrecoverableException plain(std::string("d"), std::string("t"));
    UnrecoverableException plainCopy = plain;
    EXPECT_STREQ(plainCopy.what(), "t");
    EXPECT_STREQ(plainCopy.whatDetailed(), "d");
}

} // namespace

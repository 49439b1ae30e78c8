#include <basetools/NumVal2Str.h>
#include <basetools/RecoverableException.h>
#include <basetools/Str2NumVal.h>
#include <basetools/XmlGuards.h>
#include <basetools/XmlProp.h>

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>

namespace {

// "V3" and the like.
std::string numbered(const char* prefix, std::size_t i)
{
    std::string name = prefix;
    name += std::to_string(i);
    return name;
}

// A real document with one "Venue" element, and a way to save and read it again.
class XmlPropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.reset(xmlNewDoc(BAD_CAST "1.0"));
        node = xmlNewNode(nullptr, BAD_CAST "Venue");
        xmlDocSetRootElement(doc.get(), node);
    }

    // The root element after a save to text and a fresh parse.
    xmlNode* reloaded()
    {
        xmlChar* text = nullptr;
        int size = 0;
        xmlDocDumpFormatMemoryEnc(doc.get(), &text, &size, "UTF-8", 1);
        const XmlString owned(text);
        reread.reset(xmlReadMemory(owned.c_str(), size, nullptr, nullptr, XML_PARSE_NONET));
        return reread ? xmlDocGetRootElement(reread.get()) : nullptr;
    }

    std::string raw(const char* attribute)
    {
        const XmlString v(xmlGetProp(node, BAD_CAST attribute));
        return v ? v.str() : "<absent>";
    }

    void setRaw(const char* attribute, const char* text) { xmlSetProp(node, BAD_CAST attribute, BAD_CAST text); }

    XmlDocPtr doc;
    XmlDocPtr reread;
    xmlNode* node = nullptr;
};

// Every double, the extremes included, must come back bit for bit from the element and from a
// saved file, or reopened projects would drift.
TEST_F(XmlPropTest, DoublesRoundTripExactly)
{
    const double values[] = {0.1,     1.0 / 3.0, -0.0,     5e-324,   DBL_MIN,  -DBL_MAX, DBL_MAX,
                             1e-300,  std::numbers::pi,      -123.456, 1e21,     2.675,    -20.75,   123456789.123};
    for (std::size_t i = 0; i < std::size(values); ++i)
        xmlSetFloatProp(node, numbered("V", i), values[i]);
    xmlNode* back = reloaded();
    ASSERT_NE(back, nullptr);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        for (xmlNode* n : {node, back}) {
            const double r = xmlGetFloatProp(n, numbered("V", i));
            EXPECT_EQ(r, values[i]) << i;
            EXPECT_EQ(std::signbit(r), std::signbit(values[i])) << i;
        }
    }
}

// Integers, booleans and characters must come back equal, also after a save.
TEST_F(XmlPropTest, WholeNumbersBooleansAndCharsRoundTrip)
{
    xmlSetIntProp(node, "Max", INT_MAX);
    xmlSetIntProp(node, "Min", INT_MIN);
    xmlSetUnsigIntProp(node, "UMax", UINT_MAX);
    xmlSetUnsigIntProp(node, "UZero", 0);
    xmlSetBoolProp(node, "Yes", true);
    xmlSetBoolProp(node, "No", false);
    for (int c = 0; c < 256; ++c)
        xmlSetCharProp(node, numbered("C", c), static_cast<char>(c));
    xmlNode* back = reloaded();
    ASSERT_NE(back, nullptr);
    for (xmlNode* n : {node, back}) {
        EXPECT_EQ(xmlGetIntProp(n, "Max"), INT_MAX);
        EXPECT_EQ(xmlGetIntProp(n, "Min"), INT_MIN);
        EXPECT_EQ(xmlGetUnsigIntProp(n, "UMax"), UINT_MAX);
        EXPECT_EQ(xmlGetUnsigIntProp(n, "UZero"), 0u);
        EXPECT_TRUE(xmlGetBoolProp(n, "Yes"));
        EXPECT_FALSE(xmlGetBoolProp(n, "No"));
        for (int c = 0; c < 256; ++c)
            EXPECT_EQ(xmlGetCharProp(n, numbered("C", c)), static_cast<char>(c)) << c;
    }
    EXPECT_EQ(raw("Yes"), "1");
    EXPECT_EQ(raw("C102"), "f");
}

// Text that XML can hold must come back unchanged after a save; text it can not hold must be
// mended so that the saved project still opens.
TEST_F(XmlPropTest, StringsSurviveSaveAndReload)
{
    struct Case {
        const char* attribute;
        std::string value;
        std::string afterReload;
    };
    const Case cases[] = {
        {"Empty", "", ""},
        {"Utf8", "Caf\xC3\xA9 \xE2\x82\xAC 20\xC2\xB0", "Caf\xC3\xA9 \xE2\x82\xAC 20\xC2\xB0"},
        {"Markup", "<a href=\"x\">&amp;'</a>", "<a href=\"x\">&amp;'</a>"},
        {"Blanks", " a\tb\nc\rd ", " a\tb\nc\rd "},
        {"Latin1", "Caf\xE9", "Caf\xC3\xA9"},
        {"Control", "x\x01y", "x\xEF\xBF\xBDy"},
        {"EmbeddedNul", std::string("a\0b", 3), "a\xEF\xBF\xBD" "b"},
        {"Surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD"},
        {"Overlong", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
    };
    for (const Case& c : cases)
        xmlSetStrProp(node, c.attribute, c.value);
    xmlNode* back = reloaded();
    ASSERT_NE(back, nullptr) << "a saved project must always open again";
    for (const Case& c : cases)
        EXPECT_EQ(xmlGetStrProp(back, c.attribute), c.afterReload) << c.attribute;
}

// Long texts are looked at eight bytes at a time: a byte that needs mending must be found wherever
// it stands in a word, and the bytes XML holds as they are (tabs, line ends, DEL, spaces) must not
// be taken for one.
TEST_F(XmlPropTest, LongTextsAreMendedWhereverTheBadByteStands)
{
    struct Byte {
        const char* name;
        char byte;
        std::string stored;
    };
    const Byte bytes[] = {
        {"Control", '\x01', "\xEF\xBF\xBD"}, {"Unit", '\x1F', "\xEF\xBF\xBD"},  {"Nul", '\0', "\xEF\xBF\xBD"},
        {"HighLatin1", '\xE9', "\xC3\xA9"},   {"HighBit", '\x80', "\xC2\x80"},    {"Tab", '\t', "\t"},
        {"LineFeed", '\n', "\n"},              {"Return", '\r', "\r"},              {"Delete", '\x7F', "\x7F"},
        {"Space", ' ', " "},
    };
    for (const Byte& b : bytes)
        for (std::size_t length : {1u, 7u, 8u, 9u, 16u, 31u, 64u})
            for (std::size_t at = 0; at < length; ++at) {
                std::string value(length, '7');
                value[at] = b.byte;
                std::string expected = value.substr(0, at) + b.stored + value.substr(at + 1);
                xmlSetStrProp(node, "Text", value);
                EXPECT_EQ(raw("Text"), expected) << b.name << ", length " << length << ", at " << at;
            }
}

// A setter must replace an attribute, never add a second one of the same name.
TEST_F(XmlPropTest, SetterReplacesExistingAttribute)
{
    xmlSetIntProp(node, "Count", 1);
    xmlSetIntProp(node, "Count", 2);
    int attributes = 0;
    for (xmlAttr* a = node->properties; a; a = a->next)
        ++attributes;
    EXPECT_EQ(attributes, 1);
    EXPECT_EQ(xmlGetIntProp(node, "Count"), 2);
}

// Attributes written by hand or by other writers in the lexical forms of XML Schema must read.
TEST_F(XmlPropTest, GettersAcceptSchemaForms)
{
    setRaw("B1", "true");
    setRaw("B2", " false ");
    setRaw("I", " +42 ");
    setRaw("F", "1e+06");
    setRaw("G", "+.5");
    setRaw("GridPosition", "102"); // a char code written as an int
    setRaw("Blank", " ");
    EXPECT_TRUE(xmlGetBoolProp(node, "B1"));
    EXPECT_FALSE(xmlGetBoolProp(node, "B2"));
    EXPECT_EQ(xmlGetIntProp(node, "I"), 42);
    EXPECT_EQ(xmlGetFloatProp(node, "F"), 1e6);
    EXPECT_EQ(xmlGetFloatProp(node, "G"), 0.5);
    EXPECT_EQ(xmlGetCharProp(node, "GridPosition"), 'f');
    EXPECT_EQ(xmlGetCharProp(node, "Blank"), ' ');
    xmlSetIntProp(node, "LiftingBarPosition", 'r');
    EXPECT_EQ(xmlGetCharProp(node, "LiftingBarPosition"), 'r');
}

// The defaulted char getter is used unguarded by readers of optional codes: an absent attribute
// gives the default, a present one its value.
TEST_F(XmlPropTest, DefaultedCharGetterFallsBackOnlyWhenAbsent)
{
    EXPECT_EQ(xmlGetCharProp(node, "DefaultConfigCurvature", 'A'), 'A');
    xmlSetCharProp(node, "DefaultConfigCurvature", 'S');
    EXPECT_EQ(xmlGetCharProp(node, "DefaultConfigCurvature", 'A'), 'S');
}

struct BadAttribute {
    const char* name;
    const char* text; // nullptr: absent
    std::function<void(xmlNode*)> read;
};

class XmlGetterErrors : public XmlPropTest, public ::testing::WithParamInterface<BadAttribute> {};

// An absent or unreadable attribute must raise XmlPropE naming attribute and element, so that
// optional readers fall back and the project loader reports the fault, never a wrong value.
TEST_P(XmlGetterErrors, RaiseXmlPropENamingAttributeAndElement)
{
    const BadAttribute& bad = GetParam();
    if (bad.text)
        setRaw("Attr", bad.text);
    try {
        bad.read(node);
        FAIL() << "accepted";
    } catch (const XmlPropE& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("\"Attr\""), std::string::npos) << message;
        EXPECT_NE(message.find("\"Venue\""), std::string::npos) << message;
    }
}

const auto readInt = [](xmlNode* n) { xmlGetIntProp(n, "Attr"); };
const auto readUnsigned = [](xmlNode* n) { xmlGetUnsigIntProp(n, "Attr"); };
const auto readFloat = [](xmlNode* n) { xmlGetFloatProp(n, "Attr"); };
const auto readBool = [](xmlNode* n) { xmlGetBoolProp(n, "Attr"); };
const auto readChar = [](xmlNode* n) { xmlGetCharProp(n, "Attr"); };
const auto readCharDefaulted = [](xmlNode* n) { xmlGetCharProp(n, "Attr", 'A'); };
const auto readString = [](xmlNode* n) { xmlGetStrProp(n, "Attr"); };

INSTANTIATE_TEST_SUITE_P(
    Getters, XmlGetterErrors,
    ::testing::Values(
        BadAttribute{"IntAbsent", nullptr, readInt}, BadAttribute{"IntLetters", "abc", readInt},
        BadAttribute{"IntDecimal", "1.5", readInt}, BadAttribute{"IntTrailing", "12abc", readInt},
        BadAttribute{"IntOverflow", "2147483648", readInt}, BadAttribute{"IntEmpty", "", readInt},
        BadAttribute{"IntHex", "0x10", readInt}, BadAttribute{"UnsignedAbsent", nullptr, readUnsigned},
        BadAttribute{"UnsignedNegative", "-1", readUnsigned},
        BadAttribute{"UnsignedOverflow", "4294967296", readUnsigned},
        BadAttribute{"FloatAbsent", nullptr, readFloat}, BadAttribute{"FloatLetters", "abc", readFloat},
        BadAttribute{"FloatNaN", "nan", readFloat}, BadAttribute{"FloatInf", "inf", readFloat},
        BadAttribute{"FloatMinusInf", "-inf", readFloat}, BadAttribute{"FloatOverflow", "1e999", readFloat},
        BadAttribute{"FloatTrailing", "1.0x", readFloat}, BadAttribute{"FloatComma", "1,5", readFloat},
        BadAttribute{"FloatEmpty", "", readFloat}, BadAttribute{"BoolAbsent", nullptr, readBool},
        BadAttribute{"BoolYes", "yes", readBool}, BadAttribute{"BoolTwo", "2", readBool},
        BadAttribute{"CharAbsent", nullptr, readChar}, BadAttribute{"CharWord", "abc", readChar},
        BadAttribute{"CharCodeTooLarge", "300", readChar}, BadAttribute{"CharEmpty", "", readChar},
        BadAttribute{"DefaultedCharWord", "abc", readCharDefaulted},
        BadAttribute{"StringAbsent", nullptr, readString}),
    [](const auto& info) { return std::string(info.param.name); });

// Without an element, or with a value or name that XML can not hold, setters and getters must
// refuse with XmlPropE instead of crashing or writing a file that can not be read back.
TEST_F(XmlPropTest, RefusesWhatCanNotBeStored)
{
    EXPECT_THROW(xmlGetIntProp(nullptr, "X"), XmlPropE);
    EXPECT_THROW(xmlGetCharProp(nullptr, "X", 'A'), XmlPropE);
    EXPECT_THROW(xmlSetIntProp(nullptr, "X", 1), XmlPropE);
    EXPECT_THROW(xmlSetStrProp(nullptr, "X", "a"), XmlPropE);
    EXPECT_THROW(xmlSetFloatProp(node, "Nan", std::numeric_limits<double>::quiet_NaN()), XmlPropE);
    EXPECT_THROW(xmlSetFloatProp(node, "Inf", -std::numeric_limits<double>::infinity()), XmlPropE);
    EXPECT_EQ(raw("Nan"), "<absent>");
    EXPECT_THROW(xmlSetIntProp(node, "", 1), XmlPropE);
    EXPECT_THROW(xmlSetIntProp(node, "1st", 1), XmlPropE);
    EXPECT_THROW(xmlSetIntProp(node, "two words", 1), XmlPropE);
    const XmlNodePtr text(xmlNewText(BAD_CAST "t"));
    EXPECT_THROW(xmlSetIntProp(text.get(), "X", 1), XmlPropE);
    EXPECT_THROW(xmlGetIntProp(text.get(), "X"), XmlPropE);
}

// A comma-decimal C locale, set by a host or a library, must change neither the attribute texts
// nor the user's number texts.
TEST_F(XmlPropTest, CommaDecimalLocaleChangesNothing)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : candidates)
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    if (!chosen || std::localeconv()->decimal_point[0] != ',') {
        std::setlocale(LC_ALL, before.c_str());
        GTEST_SKIP() << "no comma-decimal locale is installed";
    }
    xmlSetFloatProp(node, "F", 1.5);
    const std::string attribute = raw("F");
    const double back = xmlGetFloatProp(node, "F");
    const std::string shown = NumVal2Str::convAng2Str(1.5);
    const double parsed = Str2NumVal::convStr2Ang("1.5");
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(attribute, "1.5") << chosen;
    EXPECT_EQ(back, 1.5);
    EXPECT_EQ(shown, "1.50");
    EXPECT_EQ(parsed, 1.5);
}

} // namespace

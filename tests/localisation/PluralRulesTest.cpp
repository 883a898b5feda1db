// The plural form a count takes in each language, at the counts where the
// rules of the languages part ways.
#include "localisation/PluralRules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using powderline::PluralRules;

// Asks PluralRules::FormOf for the form of a count in a language and compares its name, obtained
// through Name, with the expected word. Each FormsCase row becomes one test named after its
// language, so a language may appear in only one row and its name must be a valid test name.
struct FormsCase {
  const char* language;
  std::vector<std::pair<long long, const char*>> forms;
};

class PluralFormsTest : public ::testing::TestWithParam<FormsCase> {};

// Mismatches are not fatal, so one run reports every wrong count of a language. EXPECT_STREQ
// compares the characters, not the pointers.
TEST_P(PluralFormsTest, EachCountTakesItsLanguagesForm) {
  const FormsCase& c = GetParam();
  for (const auto& [count, form] : c.forms)
    EXPECT_STREQ(PluralRules::Name(PluralRules::FormOf(c.language, count)), form) << c.language << " " << count;
}

// Russian looks at the last digits: 21 and 101 end in 1 and take "one", but 11 and 111 end in 11
// and take "many". Arabic goes by the last two digits for 103 ("few") and 111 ("many"), yet 101
// and 102 are "other", because "one" and "two" belong to exactly 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Languages, PluralFormsTest,
    ::testing::Values(
        FormsCase{"English", {{0, "other"}, {1, "one"}, {2, "other"}, {11, "other"}, {21, "other"}, {-1, "one"}}},
        FormsCase{"German", {{1, "one"}, {5, "other"}}},
        FormsCase{"Dutch", {{1, "one"}, {0, "other"}}},
        FormsCase{"Turkish", {{1, "one"}, {53, "other"}}},
        FormsCase{"French", {{0, "one"}, {1, "one"}, {2, "other"}, {1000000, "many"}, {2000000, "many"}, {1000001, "other"}}},
        FormsCase{"Portuguese", {{0, "one"}, {1, "one"}, {2, "other"}, {1000000, "many"}}},
        FormsCase{"Spanish", {{0, "other"}, {1, "one"}, {2, "other"}, {1000000, "many"}}},
        FormsCase{"Italian", {{0, "other"}, {1, "one"}, {1000000, "many"}}},
        FormsCase{"Hindi", {{0, "one"}, {1, "one"}, {2, "other"}}},
        FormsCase{"Russian", {{1, "one"}, {21, "one"}, {101, "one"}, {11, "many"}, {111, "many"}, {2, "few"}, {4, "few"},
                              {22, "few"}, {53, "few"}, {12, "many"}, {14, "many"}, {5, "many"}, {0, "many"}, {95, "many"}}},
        FormsCase{"Arabic", {{0, "zero"}, {1, "one"}, {2, "two"}, {3, "few"}, {10, "few"}, {103, "few"}, {11, "many"},
                             {95, "many"}, {99, "many"}, {111, "many"}, {100, "other"}, {101, "other"}, {102, "other"},
                             {200, "other"}}},
        FormsCase{"Japanese", {{1, "other"}, {2, "other"}}},
        FormsCase{"Korean", {{1, "other"}}},
        FormsCase{"ChineseSimplified", {{1, "other"}}},
        FormsCase{"ChineseTraditional", {{1, "other"}}},
        FormsCase{"Klingon", {{1, "one"}, {2, "other"}}}),  // an unknown language counts as English
    [](const auto& info) { return std::string(info.param.language); });

}  // namespace

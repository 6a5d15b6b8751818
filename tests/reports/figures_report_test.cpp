// The figures report: every panel figure with its unit, numbers that read
// back exactly, and a CSV whose header and row agree.

#include "figures_report.h"
#include "scripted_random_source.h"
#include "spectrum_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every test gets its own report, built from the same 1000-fold repeatable draws of seed 11. The
// order matters: the amplitude goes in before the statistics are computed, and the figures are
// taken from both. A test that changes the parameters afterwards still holds the old statistics
// and figures.
struct Report : testing::Test {
    Report()
    {
        parameters.amplitude = 0.00316;
        SeededRandomSource random(11);
        statistics = computeStatistics(parameters, random);
        figures = panelFigures(parameters, statistics);
    }

    ModelParameters parameters;
    SpectrumStatistics statistics;
    PanelFigures figures;
};

// Splits one CSV record by the usual quoting: a comma inside quotes is data and a doubled quote
// stands for one. The record "a,""b""",c gives the two fields a,"b" and c. An empty line gives one
// empty field.
std::vector<std::string> csvFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // This case must come before the plain quote below, which would otherwise toggle twice and
        // lose the character.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // No comma follows the last field, so it is added here, even when it is empty.
    fields.push_back(field);
    return fields;
}

TEST_F(Report, HoldsEveryFigureOfThePanel)
{
    std::vector<std::string> names;
    for (const Figure& f : figures.all)
        names.push_back(std::string(f.name) + " " + f.unit);
    // Name and unit are joined by a space, so the unitless gain ends in one. Comparing whole lists
    // also fixes the order and the count.
    EXPECT_EQ(names,
              (std::vector<std::string>{"A mV",         "No dBm/Hz",        "Ref dBm",
                                        "B MHz",        "P(+-B/2)/Ptot dB", "P(+-B/2)/Ptot %",
                                        "Post/Ptot dB", "Post/Ptot %",      "Ne(B) dBm",
                                        "Pe dBm",       "Pe(B) dBm",        "Post dBm",
                                        "S/N dB",       "G dipola dBi",     "G dipola ",
                                        "Neff dBm",     "Nmax dBm",         "eff/max dB",
                                        "<Nlin> dBm",   "lin/eff dB",       "<Nlog> dBm",
                                        "log/eff dB"}));
    EXPECT_DOUBLE_EQ(figures.all[0].value, 3.16);
    // Entry 12, counting from 0, is the S/N of the list above.
    EXPECT_EQ(figures.all[12].value, statistics.snrDb);
}

TEST_F(Report, JsonGivesEachFigureExactly)
{
    const std::string json = figuresAsJson(parameters, 42u, figures);
    EXPECT_NE(json.find("\"settings\": {\"A [mV]\": 3.16, \"No [dBm/Hz]\": -156.989700043, "
                        "\"B [MHz]\": 10, \"auto scale\": false, \"dynamic\": false, "
                        "\"seed\": 42}"),
              std::string::npos);
    const std::regex entry(
        "\\{\"name\": \"([^\"]*)\", \"unit\": \"([^\"]*)\", \"value\": ([-0-9.e]+)\\}");
    std::size_t i = 0;
    for (auto m = std::sregex_iterator(json.begin(), json.end(), entry);
         m != std::sregex_iterator(); ++m, ++i) {
        // Stops the test before an entry too many would index past the figures.
        ASSERT_LT(i, figures.all.size());
        EXPECT_EQ((*m)[1].str(), figures.all[i].name);
        EXPECT_EQ((*m)[2].str(), figures.all[i].unit);
        const double read = std::strtod((*m)[3].str().c_str(), nullptr);
        // Settings are written rounded: -156.989700043 has 12 significant digits, a relative error
        // of at most 5e-12, which the 1e-11 here allows. Computed figures must read back to the
        // very same double.
        if (figures.all[i].setting)
            EXPECT_NEAR(read, figures.all[i].value, 1e-11 * std::abs(figures.all[i].value));
        else
            EXPECT_EQ(read, figures.all[i].value);
    }
    // An entry whose value is not a plain number, such as nan, fails to match the pattern and
    // shows up as a short count.
    EXPECT_EQ(i, figures.all.size());
    EXPECT_NE(figuresAsJson(parameters, std::nullopt, figures).find("\"seed\": null"),
              std::string::npos);
}

// The settings read as given, though a key-reached B of 5 MHz and the
// noise density's logarithm are a few units off in the last binary digit.
TEST_F(Report, SettingsReadAsAUserGivesThem)
{
    parameters.bandwidth = 0.4999999999999998;
    parameters.noiseDensity = 1e-18;  // -150 dBm/Hz
    // The statistics still belong to the fixture's parameters, which does no harm as only the two
    // settings are looked at.
    const std::string json =
        figuresAsJson(parameters, std::nullopt, panelFigures(parameters, statistics));
    // The closing brace belongs to the search, so a value with further digits after the 5 does not
    // pass.
    EXPECT_NE(json.find("{\"name\": \"B\", \"unit\": \"MHz\", \"value\": 5}"), std::string::npos)
        << json;
    EXPECT_NE(json.find("{\"name\": \"No\", \"unit\": \"dBm/Hz\", \"value\": -150}"),
              std::string::npos)
        << json;
}

TEST_F(Report, CsvHasAHeaderAndOneRowThatAgree)
{
    std::istringstream csv(figuresAsCsv(parameters, std::nullopt, figures));
    std::string header, row, extra;
    ASSERT_TRUE(std::getline(csv, header) && std::getline(csv, row));
    // A line end after the row is accepted, but not a third line.
    EXPECT_FALSE(std::getline(csv, extra));
    const std::vector<std::string> names = csvFields(header);
    const std::vector<std::string> values = csvFields(row);
    ASSERT_EQ(names.size(), values.size());
    // Three settings columns come first, so figure i stands in column 3 + i.
    ASSERT_EQ(names.size(), 3 + figures.all.size());
    EXPECT_EQ(names[0], "auto scale");
    EXPECT_EQ(values[2], "");  // unseeded
    EXPECT_EQ(names[3 + 12], "S/N [dB]");
    EXPECT_EQ(std::strtod(values[3 + 12].c_str(), nullptr), statistics.snrDb);
    // A figure without a unit gets no brackets in the header.
    EXPECT_EQ(names[3 + 14], "G dipola");
}

}  // namespace

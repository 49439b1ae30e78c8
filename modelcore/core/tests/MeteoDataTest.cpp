#include <modelcore/MeteoData.h>

#include <basetools/MeteoDefaultsTable.h>
#include <basetools/SiToImperialConst.h>
#include <hookrelay/CallBacks.h>

#include <gtest/gtest.h>

namespace {

int refreshes = 0;
void countRefresh()
{
    ++refreshes;
}

// A relay whose meteorological frame counts its refreshes; installed for the test's lifetime.
class MeteoDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = callBacks;
        relay.analysisCallBacks.metoDataCallBacks.refreshFrameSlot1 = countRefresh;
        callBacks = &relay;
        refreshes = 0;
        kPaUnits = SiToImperialConst::kPaUnits;
    }
    void TearDown() override
    {
        callBacks = previous;
        SiToImperialConst::kPaUnits = kPaUnits;
    }

    static void expectRow(const MeteoData& m, int row)
    {
        EXPECT_EQ(m.getTemperature(), MeteoDefaultsTable[row].temperature);
        EXPECT_EQ(m.getRelHumidity(), MeteoDefaultsTable[row].relHumidity);
        EXPECT_EQ(m.getStaticPres(), MeteoDefaultsTable[row].staticPres);
    }

    CallBacks relay;
    CallBacks* previous = nullptr;
    bool kPaUnits = true;
};

// A new project must start from the first predefined climate, used, and tell nobody.
TEST_F(MeteoDataTest, StartsAtFirstClimateEnabled)
{
    MeteoData m;
    EXPECT_TRUE(m.getEnabled());
    EXPECT_EQ(m.getPreDefCustSetting(), 0);
    expectRow(m, 0);
    EXPECT_EQ(refreshes, 0);
}

// Choosing a predefined climate must copy exactly its three values and refresh the frame once.
TEST_F(MeteoDataTest, PredefinedSettingCopiesItsRow)
{
    ASSERT_GE(MeteoDefaultsTableLength, 2);
    for (int row = MeteoDefaultsTableLength - 1; row >= 0; --row) {
        SCOPED_TRACE(MeteoDefaultsTable[row].name);
        MeteoData m;
        refreshes = 0;
        m.setPreDefCustSetting(row);
        EXPECT_EQ(m.getPreDefCustSetting(), row);
        expectRow(m, row);
        EXPECT_EQ(refreshes, 1);
    }
}

// The custom index (one past the table) must keep what the user set, not read past the table.
TEST_F(MeteoDataTest, CustomIndexKeepsValues)
{
    MeteoData m;
    m.setPreDefCustSetting(1);
    m.setTemperature(31.5);
    refreshes = 0;
    m.setPreDefCustSetting(MeteoDefaultsTableLength);
    EXPECT_EQ(m.getPreDefCustSetting(), MeteoDefaultsTableLength);
    EXPECT_EQ(m.getTemperature(), 31.5);
    EXPECT_EQ(m.getRelHumidity(), MeteoDefaultsTable[1].relHumidity);
    EXPECT_EQ(m.getStaticPres(), MeteoDefaultsTable[1].staticPres);
    EXPECT_EQ(refreshes, 1);
}

// A negative index must change nothing and refresh nothing.
TEST_F(MeteoDataTest, NegativeIndexIsIgnored)
{
    MeteoData m;
    m.setPreDefCustSetting(2);
    m.setRelHumidity(12.0);
    refreshes = 0;
    m.setPreDefCustSetting(-1);
    EXPECT_EQ(m.getPreDefCustSetting(), 2);
    EXPECT_EQ(m.getRelHumidity(), 12.0);
    EXPECT_EQ(m.getTemperature(), MeteoDefaultsTable[2].temperature);
    EXPECT_EQ(refreshes, 0);
}

// Each value setter must store its value, refresh once and leave the chosen setting alone.
TEST_F(MeteoDataTest, ValueSettersKeepChosenSetting)
{
    MeteoData m;
    m.setPreDefCustSetting(1);
    refreshes = 0;
    m.setTemperature(-5.0);
    m.setRelHumidity(80.0);
    m.setStaticPres(95.5);
    m.setEnabled(false);
    EXPECT_EQ(m.getTemperature(), -5.0);
    EXPECT_EQ(m.getRelHumidity(), 80.0);
    EXPECT_EQ(m.getStaticPres(), 95.5);
    EXPECT_FALSE(m.getEnabled());
    EXPECT_EQ(m.getPreDefCustSetting(), 1);
    EXPECT_EQ(refreshes, 4);
}

// Emptying a project must bring back the defaults without telling the frame.
TEST_F(MeteoDataTest, ClearAllRestoresDefaultsSilently)
{
    MeteoData m;
    m.setPreDefCustSetting(MeteoDefaultsTableLength);
    m.setTemperature(40.0);
    m.setEnabled(false);
    refreshes = 0;
    m.clearAll();
    EXPECT_TRUE(m.getEnabled());
    EXPECT_EQ(m.getPreDefCustSetting(), 0);
    expectRow(m, 0);
    EXPECT_EQ(refreshes, 0);
}

// The pressure unit is the shared display setting, not a copy inside the data.
TEST_F(MeteoDataTest, KpaUnitsIsTheSharedFlag)
{
    MeteoData m;
    m.setKpaUnits(false);
    EXPECT_FALSE(SiToImperialConst::kPaUnits);
    EXPECT_FALSE(m.getKpaUnits());
    SiToImperialConst::kPaUnits = true;
    EXPECT_TRUE(m.getKpaUnits());
    EXPECT_EQ(refreshes, 1);
}

// Without a relay (library merely loaded) the setters must still work.
TEST_F(MeteoDataTest, SettersWorkWithoutRelay)
{
    callBacks = nullptr;
    MeteoData m;
    m.setTemperature(10.0);
    m.setPreDefCustSetting(1);
    EXPECT_EQ(m.getTemperature(), MeteoDefaultsTable[1].temperature);
}

} // namespace

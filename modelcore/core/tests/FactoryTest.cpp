#include <modelcore/ObjFactoryTemplate.h>
#include <modelcore/PatchConf.h>
#include <modelcore/PatchConfs.h>
#include <modelcore/SpeakerGroup.h>
#include <modelcore/Speakers.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The model's two factories are instances of the one template, keyed by class name.
static_assert(std::is_base_of_v<ObjFactoryTemplate<SpeakerGroup*>, Speakers::SpeakersFactory>);
static_assert(std::is_base_of_v<ObjFactoryTemplate<PatchConf*>, PatchConfs::PatchConfFactory>);

// A stand-in base class and a family of classes that count their live objects.
class Shape {
public:
    virtual ~Shape() = default;
    virtual std::string getClassType() = 0;
    static inline int alive = 0;
};

template <int N>
class NumberedShape : public Shape {
public:
    NumberedShape() { ++alive; }
    ~NumberedShape() override { --alive; }
    std::string getClassType() override { return "Shape" + std::to_string(N); }
    static Shape* create() { return new NumberedShape<N>(); }
};

class FailingShape : public Shape {
public:
    FailingShape() { throw std::runtime_error("no room for a shape"); }
    std::string getClassType() override { return "FailingShape"; }
    static Shape* create() { return new FailingShape(); }
};

// A factory filled the way the model's factories are: one entry per class, by its name.
class ShapeFactory : public ObjFactoryTemplate<Shape*> {
public:
    ShapeFactory()
    {
        registerClass("Shape1", &NumberedShape<1>::create);
        registerClass("Shape2", &NumberedShape<2>::create);
        registerClass("FailingShape", &FailingShape::create);
    }
    using ObjFactoryTemplate<Shape*>::registerClass;
};

// A registered name gives a new object of its class, owned by the caller; another name gives
// null and creates nothing, also for names that differ only in letter case.
TEST(FactoryTest, OnlyRegisteredNamesCreateObjects)
{
    ShapeFactory factory;
    Shape::alive = 0;
    std::unique_ptr<Shape> a(factory.create("Shape1"));
    std::unique_ptr<Shape> b(factory.create("Shape1"));
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b) << "each call makes a new object";
    EXPECT_EQ(a->getClassType(), "Shape1");
    EXPECT_EQ(Shape::alive, 2);
    for (const char* name : {"", "shape1", "SHAPE2", "Shape3", "Shape1 ", " Shape1"})
        EXPECT_EQ(factory.create(name), nullptr) << '"' << name << '"';
    EXPECT_EQ(Shape::alive, 2);
}

// Registering a name again replaces its creator instead of adding a second entry.
TEST(FactoryTest, ReRegisteringReplacesCreator)
{
    ShapeFactory factory;
    factory.registerClass("Shape1", &NumberedShape<2>::create);
    EXPECT_EQ(factory.creators.size(), 3u);
    std::unique_ptr<Shape> s(factory.create("Shape1"));
    EXPECT_EQ(s->getClassType(), "Shape2");
}

// Each factory has its own map: changing one leaves another of the same type untouched.
TEST(FactoryTest, FactoriesAreIndependent)
{
    ShapeFactory first;
    ShapeFactory second;
    first.registerClass("Extra", &NumberedShape<9>::create);
    first.creators.erase("Shape2");
    EXPECT_EQ(second.creators.size(), 3u);
    EXPECT_EQ(second.create("Extra"), nullptr);
    std::unique_ptr<Shape> s(second.create("Shape2"));
    EXPECT_NE(s, nullptr);
}

// Walking the map visits the classes in plain string order of their names, whatever the order of
// registration: the presenters' lists depend on it.
TEST(FactoryTest, MapVisitsClassesInNameOrder)
{
    const std::vector<std::string> registrationOrder = {
        "Q4NSpeakerArray",        "Q4NCSpeakerArray",        "Q4NMSpeakerArray", "Q4NDSpeakerArray",
        "Q4NMDSpeakerArray",      "Q4NMDMixedSpeakerArray",  "Q4NDMixedSpeakerArray",
        "Q4NCDSpeakerArray",      "Q4NCDMixedSpeakerArray",  "Q4NStack",         "Q4NMStack",
        "Q4NCStack",              "Q4NMDStack",              "Q4NMDMixedStack",  "Q4NBSpeakerArray",
        "Q4NBDMixedSpeakerArray", "Q4NCDStack",              "Q4NCDMixedStack",  "Q4NBStack"};
    ShapeFactory factory;
    factory.creators.clear();
    for (const std::string& name : registrationOrder)
        factory.registerClass(name, &NumberedShape<1>::create);
    std::vector<std::string> visited;
    for (const auto& entry : factory.creators)
        visited.push_back(entry.first);
    ASSERT_EQ(visited.size(), 19u);
    std::vector<std::string> sorted = registrationOrder;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(visited, sorted);
    auto position = [&](const char* name) { return std::find(visited.begin(), visited.end(), name) - visited.begin(); };
    EXPECT_LT(position("Q4NBDMixedSpeakerArray"), position("Q4NBSpeakerArray"));
    EXPECT_LT(position("Q4NCDMixedSpeakerArray"), position("Q4NCDSpeakerArray"));
}

// The model's factories hold every class of the family folders' registration lists under its name, from the
// moment they are constructed: a list that is not taken in, or a class dropped from one, leaves a project's
// groups or configurations unloadable.
TEST(FactoryTest, ModelFactoriesHoldEveryFamilyClass)
{
    const std::vector<std::string> groups = {
        "Q4NBDMixedSpeakerArray", "Q4NBSpeakerArray",       "Q4NBStack",              "Q4NCDMixedSpeakerArray",
        "Q4NCDMixedStack",        "Q4NCDSpeakerArray",      "Q4NCDStack",             "Q4NCSpeakerArray",
        "Q4NCStack",              "Q4NDMixedSpeakerArray",  "Q4NDSpeakerArray",       "Q4NMDMixedSpeakerArray",
        "Q4NMDMixedStack",        "Q4NMDSpeakerArray",      "Q4NMDStack",             "Q4NMSpeakerArray",
        "Q4NMStack",              "Q4NSpeakerArray",        "Q4NStack"};
    const std::vector<std::string> confs = {
        "Q4NArrayPatchConf",         "Q4NBArrayPatchConf",       "Q4NBDMixedArrayPatchConf",
        "Q4NBStackPatchConf",        "Q4NCArrayPatchConf",       "Q4NCDArrayPatchConf",
        "Q4NCDMixedArrayPatchConf",  "Q4NCDMixedStackPatchConf", "Q4NCDStackPatchConf",
        "Q4NCStackPatchConf",        "Q4NDArrayPatchConf",       "Q4NDMixedArrayPatchConf",
        "Q4NMArrayPatchConf",        "Q4NMDArrayPatchConf",      "Q4NMDMixedArrayPatchConf",
        "Q4NMDMixedStackPatchConf",  "Q4NMDStackPatchConf",      "Q4NMStackPatchConf",
        "Q4NStackPatchConf"};
    auto namesOf = [](const auto& factory) {
        std::vector<std::string> names;
        for (const auto& [name, creator] : factory.creators) {
            EXPECT_NE(creator, nullptr) << name;
            names.push_back(name);
        }
        return names;
    };
    EXPECT_EQ(namesOf(Speakers::SpeakersFactory()), groups);
    EXPECT_EQ(namesOf(PatchConfs::PatchConfFactory()), confs);
}

// Each row of the list of group types names classes of both factories: its group class makes a group, its
// configuration class a configuration, each reporting the row's name. A row the factories do not make would
// be a type that the presenters, views and print-outs list but no project can hold.
TEST(FactoryTest, EveryRowOfTheListOfGroupTypesIsMadeByTheFactories)
{
    struct Row {
        const char* model;
        const char* conf;
    };
    const Row rows[] = {
#define PLENARO_GROUP_TYPE(Code, Kind, Model, Conf, ...) {#Model, #Conf},
#include <modelcore/GroupTypes.def>
    };
    ASSERT_EQ(std::size(rows), 19u);
    Speakers::SpeakersFactory groups;
    PatchConfs::PatchConfFactory confs;
    for (const Row& row : rows) {
        std::unique_ptr<SpeakerGroup> group(groups.create(row.model));
        ASSERT_NE(group, nullptr) << row.model;
        EXPECT_EQ(group->getClassType(), row.model);
        std::unique_ptr<PatchConf> conf(confs.create(row.conf));
        ASSERT_NE(conf, nullptr) << row.conf;
        EXPECT_EQ(conf->getClassType(), row.conf);
    }
}

// A creator's failure reaches the caller unchanged and leaves the factory usable.
TEST(FactoryTest, CreatorFailurePassesThrough)
{
    ShapeFactory factory;
    EXPECT_THROW(factory.create("FailingShape"), std::runtime_error);
    std::unique_ptr<Shape> s(factory.create("Shape2"));
    EXPECT_NE(s, nullptr);
}

// The factory frees only its map, never the objects it made.
TEST(FactoryTest, DestroyingFactoryKeepsCreatedObjects)
{
    Shape::alive = 0;
    std::unique_ptr<Shape> s;
    {
        auto factory = std::make_unique<ShapeFactory>();
        s.reset(factory->create("Shape1"));
    }
    EXPECT_EQ(Shape::alive, 1);
    EXPECT_EQ(s->getClassType(), "Shape1");
}

} // namespace

/*
 * Turns markup into objects and checks the values, references, includes, errors, copies and
 * animated fields that result. Dial and Probe serve these tests: their Describe methods name the
 * fields that markup and Clone work with. References are names or paths, resolved once the whole
 * tree stands and before OnCreate. A mistake is reported with its file and line, and building goes
 * on.
 */
#include <gmock/gmock.h>

#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "tests/support/EngineTest.h"

namespace {
enum class Mood { Calm, Cross, VeryCross };
}

// The names stand in the order of the enumerators, split at white space, line breaks included.
// Markup may write them in lower case.
template <>
inline constexpr std::string_view engine::kEnumNames<Mood> = "CALM CROSS\n    VERY_CROSS";

namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct Stop {
    static void Describe(Fields<Stop>& fields) { fields.Add("wait", &Stop::wait).Add("at", &Stop::at); }

    float wait = 0;
    Ref<Object> at;
};

struct Dial : Component {
    // Setting the field by name calls CountChange, while a plain assignment to level does not, so
    // changes tells the two apart.
    static void Describe(Fields<Dial>& fields) { fields.Add("level", &Dial::level, &Dial::CountChange); }
    void CountChange() { ++changes; }

    float level = 0;
    int changes = 0;
};

struct Probe : Dial {
    static void Describe(Fields<Probe>& fields) {
        fields.Inherit<Dial>().Add("mood", &Probe::mood).Add("tint", &Probe::tint).Add("picture", &Probe::picture);
        fields.Add("counts", &Probe::counts).Add("target", &Probe::target).Add("dials", &Probe::dials);
        // Stops come from nested elements, and Say is reached by its name. Check runs late enough
        // to follow dials to an object that stands further down in the markup and read its level.
        fields.AddRecords("Stop", &Probe::stops).AddEvent("Say", &Probe::Say).AddCheck(&Probe::Check);
    }
    void Say(std::string_view text) { said += text; }
    void Check(const DataNode& element) {
        if (!dials.empty() && dials[0]->level < 0) element.Report("a dial is below zero");
    }
    void OnCreate() override { targetAtCreation = target; }

    Mood mood = Mood::Calm;
    Color tint;
    Sprite picture;
    std::vector<int> counts;
    Ref<Object> target;
    std::vector<Ref<Dial>> dials;
    std::vector<Stop> stops;
    std::string said;
    Ref<Object> targetAtCreation;
};

ENGINE_COMPONENT(Dial);
ENGINE_COMPONENT(Probe);

class TemplateTest : public EngineTest {
protected:
    void AddKnob() {
        AddResource("t/_shared.xml", R"(<Shared><let wide="80"/></Shared>)");
        // The width of 80 comes from the import, and level 1 is only a default. No object here is
        // called outside: the target has to be found in the tree that includes the knob. The Dial
        // has a name and becomes an object of its own, while the Probe without one joins the root.
        AddResource("t/Knob.xml", R"(<Object size="{wide} 40" pos="1 2">
            <import file="t/_shared"/><param level="1"/>
            <Probe level="{level}" mood="cross" target="outside"><Stop wait="1"/></Probe>
            <Object name="frame"><Dial name="mark" pos="5 6" size="7 8" level="3"/></Object>
        </Object>)");
    }
};

TEST_F(TemplateTest, ReadsValuesRecordsAndReferences) {
    Object& root = Build(R"(<Object name="root">
        <Dial name="a"/>
        <Probe name="probe" x="4" level="0.5" mood="very_cross" tint="#ff000033" counts="1, -2" enabled="false"
               target=".." dials="a, ../a, deep/b, .">
            <Stop wait="2" at="root"/><Stop at="a"/>
            <Dial name="a"/>
        </Probe>
        <Object name="far"><Object name="deep"><Dial name="b"/></Object></Object>
    </Object>)");

    Probe& probe = *root.Find<Probe>("probe");
    EXPECT_EQ(probe.GetObject().AnchoredPosition(), Vec2(4, 0));
    EXPECT_EQ(probe.level, 0.5f);
    EXPECT_EQ(probe.mood, Mood::VeryCross);
    EXPECT_EQ(probe.tint, Color::FromBytes(255, 0, 0, 0x33));
    EXPECT_THAT(probe.counts, ElementsAre(1, -2));
    EXPECT_FALSE(probe.IsEnabled());
    EXPECT_EQ(probe.targetAtCreation.Get(), &root);
    // A name is looked for below the probe first and then further out: a is the probe's own child
    // although the root has one too, and deep/b turns up under far. The dot is the probe itself,
    // which counts as a Dial.
    EXPECT_THAT(std::vector<Dial*>(probe.dials.begin(), probe.dials.end()),
                ElementsAre(root.Find<Dial>("probe/a"), root.Find<Dial>("a"), root.Find<Dial>("far/deep/b"), &probe));
    ASSERT_EQ(probe.stops.size(), 2u);
    EXPECT_EQ(probe.stops[0].wait, 2);
    EXPECT_EQ(probe.stops[0].at.Get(), &root);
    EXPECT_EQ(probe.stops[1].at.Get(), root.Find("probe/a"));
}

TEST_F(TemplateTest, OrderOfAttributesMakesNoDifference) {
    // The list has to start in sorted order, as it does here, for next_permutation to go through
    // all 5! = 120 orders before it reports the end.
    std::vector<std::string> attributes = {"anchor='fill-x'", "pivot='0 1'", "pos='10 20'", "size='-40 30'", "y='5'"};
    do {
        std::string xml = "<Object size='200 100'><Object name='box'";
        for (const std::string& attribute : attributes) xml += " " + attribute;
        // The width is 200 - 40 = 160, starting at -100 + 10 = -90. The top is at 5 because y wins
        // over pos, even when it is written first.
        ASSERT_EQ(Build(xml + "/></Object>").Find("box")->WorldRect(), (Rect{{-90, -25}, {70, 5}})) << xml;
    } while (std::ranges::next_permutation(attributes).found);
}

TEST_F(TemplateTest, IncludesTakeParametersOverridesAndChildren) {
    AddKnob();
    AddResource("t/big.xml", R"(<Include template="T/knob" level="9" height="90"/>)");
    Object& root = Build(R"(<Object>
        <Object name="outside"/>
        <Include template="t/knob"/>
        <Include template="t/big" name="big" x="50">
            <Probe mood="calm" target="extra"><Stop wait="7"/></Probe>
            <Override path="mark" x="-5" width="70"><Dial level="4"/><Object name="extra"/></Override>
        </Include>
    </Object>)");

    const Probe& plain = *root.Find<Probe>("knob");
    EXPECT_EQ(plain.level, 1);
    EXPECT_EQ(plain.target.Get(), root.Find("outside"));

    Object& big = *root.Find("big");
    // Only x is replaced, and the 2 remains from the knob. Likewise the width of 80 is the knob's,
    // while the height of 90 comes from t/big.
    EXPECT_EQ(big.AnchoredPosition(), Vec2(50, 2));
    EXPECT_EQ(big.Size(), Vec2(80, 90));
    // A component inside an Include changes the one already there instead of adding a second. Its
    // records replace the old list, which leaves one Stop with 7, and fields it does not name,
    // such as level, keep their value.
    ASSERT_EQ(big.Components().size(), 1u);
    const Probe& probe = *big.Get<Probe>();
    EXPECT_EQ(probe.level, 9);
    EXPECT_EQ(probe.mood, Mood::Calm);
    ASSERT_EQ(probe.stops.size(), 1u);
    EXPECT_EQ(probe.stops[0].wait, 7);

    Object& mark = *big.Find("frame/mark");
    EXPECT_EQ(mark.AnchoredPosition(), Vec2(-5, 6));
    EXPECT_EQ(mark.Size(), Vec2(70, 8));
    EXPECT_EQ(mark.Get<Dial>()->level, 4);
    // The reference leads to an object that only the Override adds, so it is resolved after
    // overrides are applied.
    EXPECT_EQ(probe.target->Parent(), &mark);
}

TEST_F(TemplateTest, EachMistakeIsOneLineAndTheRestIsBuilt) {
    AddKnob();
    AddResource("t/loop.xml", "<Object>\n\n<Include template='t/Loop'/></Object>");
    const struct {
        std::string xml;
        std::string problem;
        std::string place = "test.xml:2:";
    } cases[] = {
        {"<Gadget name='g'/>", "unknown component <Gadget>"},
        {"<Dial name='d' volume='2'/>", "unknown field \"volume\""},
        {"<Dial x='2'/>", "unknown field \"x\""},
        {"<Dial><Object/></Dial>", "cannot hold <Object>"},
        {"<Object pos='1 2 3'/>", "bad value \"1 2 3\""},
        {"<Object anchor='middle'/>", "bad value \"middle\""},
        {"<Dial level='nan'/>", "bad value \"nan\""},
        {"<Probe tint='#12345'/>", "bad value \"#12345\""},
        {"<Probe mood='glad'/>", "bad value \"glad\""},
        {"<Probe picture='Images/kit/nothing'/>", "unknown picture"},
        {"<Probe target='../nobody'/>", "unknown reference \"../nobody\""},
        {"<Probe dials='outside'/>", "no component of the right kind"},
        {"<Probe><Stop speed='1'/></Probe>", "unknown field \"speed\""},
        {"<Probe dials='d'/><Dial name='d' level='-1'/>", "below zero"},
        {"<Include template='t/nothing'/>", "unknown template"},
        {"<Include template='t/knob'><Override path='nobody'/></Include>", "no object \"nobody\""},
        {"<Include template='t/loop'/>", "includes itself", "t/loop.xml:3:"},
    };
    for (const auto& [xml, problem, place] : cases) {
        // Finding the object behind the mistake shows that building went on. It also gives the
        // knob its target, so the row with the missing override path reports nothing else.
        EXPECT_TRUE(Build("<Object>\n" + xml + "<Object name='outside'/></Object>").Find("outside")) << xml;
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith(place), HasSubstr(problem)))) << xml;
    }
}

TEST_F(TemplateTest, CloneCopiesThePresentStateAndKeepsOuterReferences) {
    Object& root = Build(R"(<Object><Dial name="outer"/><Object name="part"><Dial name="inner"/></Object></Object>)");
    Object& part = *root.Find("part");
    part.SetLocalRotation(30);
    part.Find("inner")->SetActive(false);
    Probe& probe = part.Add<Probe>();
    probe.level = 2;
    probe.said = "not a field";
    probe.dials = {part.Find<Dial>("inner"), root.Find<Dial>("outer")};
    probe.target = Object::Create("late", &part);

    // The copy goes below its own original, yet it holds only the two children from before and not
    // itself.
    Object& copy = part.Clone(&part);
    const Probe& copied = *copy.Get<Probe>();
    EXPECT_EQ(copy.Children().size(), 2u);
    EXPECT_EQ(copy.LocalRotation(), 30);
    EXPECT_FALSE(copy.Find("inner")->IsActive());
    EXPECT_EQ(copied.level, 2);
    // Cloning sets level once through its field. What Describe does not name, such as said, starts
    // afresh.
    EXPECT_EQ(copied.changes, 1);
    EXPECT_EQ(copied.said, "");
    // References into the copied part lead to the copy's own objects, and those beyond it stay as
    // they were.
    EXPECT_EQ(copied.dials[0].Get(), copy.Find<Dial>("inner"));
    EXPECT_EQ(copied.dials[1].Get(), root.Find<Dial>("outer"));
    EXPECT_EQ(copied.target.Get(), copy.Find("late"));
}

TEST_F(TemplateTest, AnimationsReachFieldsAndEventsByName) {
    Object& object = Build(R"(<Probe scale="2 3"/>)");
    Probe& probe = *object.Get<Probe>();
    const auto set = [&](std::string_view name, std::string_view text) {
        BoundField::Bind(object, name).value().Set(ParseFieldValue(name, text).value());
    };
    set("scaleX", "5");
    set("Probe.mood", "cross");
    set("Probe.level", "4");
    EXPECT_EQ(object.LocalScale(), Vec2(5, 3));
    EXPECT_EQ(BoundField::Bind(object, "Probe.mood")->Get(), FieldValue(std::string("CROSS")));
    EXPECT_EQ(probe.level, 4);

    // A component's field needs the exact component name in front: Dial.level fails although Probe
    // inherits level from Dial. A reference such as target cannot be bound.
    for (const char* name : {"level", "Probe.nothing", "Dial.level", "Probe.target", "Gadget.level"}) {
        EXPECT_FALSE(BoundField::Bind(object, name)) << name;
    }
    EXPECT_FALSE(ParseFieldValue("scale", "large"));

    EXPECT_TRUE(SendEvent(object, "Say", "hello"));
    EXPECT_FALSE(SendEvent(object, "Shout", "hello"));
    EXPECT_EQ(probe.said, "hello");

    const BoundField level = *BoundField::Bind(object, "Probe.level");
    object.DestroyNow();  // Its memory lasts until the frame ends.
    // A write through a binding whose object is destroyed has no effect, so level stays at 4.
    level.Set(9.0f);
    EXPECT_EQ(probe.level, 4);
}

}  // namespace

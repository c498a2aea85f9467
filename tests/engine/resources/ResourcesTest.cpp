/*
 * Adds small resources and loads them as text, templates, pictures and sounds. Paths are matched
 * without regard to case. A loaded template is shared until it is forgotten, and a failure is
 * remembered so that it is reported once. Background loads wait in a queue that later frames work
 * through.
 */
#include "engine/resources/Resources.h"

#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::StartsWith;

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, PathsIgnoreCaseAndCannotLeaveTheFolder) {
    AddResource("Notes/B.txt", "b");
    AddResource("Notes/Thing.xml", "<Object/>");

    EXPECT_EQ(Resources().ReadFile("NOTES/b.TXT"), "b");
    EXPECT_THAT(Resources().ListFiles("NOTES/"), ElementsAre("notes/b.txt", "notes/thing.xml"));
    // The name is spelled as in the file that was added, not as in the path that was asked for.
    EXPECT_EQ(Instantiate("notes/thing").Name(), "Thing");
    EXPECT_EQ(Resources().LoadTemplate("notes/thing"), Resources().LoadTemplate("NOTES/THING"));
    for (const char* file : {"../CMakeCache.txt", "Notes/../../CMakeCache.txt", "/etc/passwd"}) {
        EXPECT_FALSE(Resources().ReadFile(file)) << file;
    }
}

TEST_F(ResourcesTest, WhatIsMissingOrBrokenIsReportedOnce) {
    AddResource("t/torn.xml", "<Object>\n<Object></Torn>");
    AddResource("t/noise.wav", "not a sound");

    // The second round has to stay silent. Failures are remembered for each kind separately, so
    // t/gone gives three lines: as template, picture and sound.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(Instantiate("t/gone").IsInScene());
        EXPECT_FALSE(Resources().LoadTemplate("t/torn"));
        EXPECT_FALSE(Resources().LoadSprite("t/gone"));
        EXPECT_FALSE(Resources().LoadSound("t/gone"));
        EXPECT_FALSE(Resources().LoadSound("t/noise"));
    }
    EXPECT_THAT(TakeErrors(),
                ElementsAre("t/gone: no such template", StartsWith("t/torn.xml:2:"), "t/gone: no such picture",
                            "t/gone: no such sound", StartsWith("t/noise.wav")));
}

// What an instance shares with its template, its clips above all, stays with the instance.
TEST_F(ResourcesTest, ForgottenTemplatesAreReadAgainWhileTheirInstancesPlayOn) {
    AddResource("story/bob.xml", R"(<Object><Object name="part"/><Animator default="bob"><Clip name="bob" loop="true">
        <Track target="part" field="rotation" keys="0: 0; 1: 100"/></Clip></Animator></Object>)");
    AddResource("kit/keep.xml", "<Object/>");
    const Template* const kept = Resources().LoadTemplate("kit/keep");
    const Object& bob = Instantiate("story/bob");

    Resources().ForgetTemplates("STORY/");
    Run(0.5f);
    // The clip turns the part by 100 in one second and plays on although its template is already
    // forgotten.
    EXPECT_NEAR(bob.Find("part")->LocalRotation(), 50, 5);
    EXPECT_EQ(Resources().LoadTemplate("kit/keep"), kept);
    const int filesRead = Resources().FilesRead();
    EXPECT_TRUE(Instantiate("story/bob").Find("part"));
    // Just one more read: the forgotten template comes from its file again.
    EXPECT_EQ(Resources().FilesRead(), filesRead + 1);
}

TEST_F(ResourcesTest, BackgroundLoadsComeLaterInOrderAndOnlyToLivingOwners) {
    for (const char* file : {"t/a.xml", "t/b.xml", "t/c.xml"}) AddResource(file, "<Object/>");
    Lifetime staying;
    Lifetime leaving;
    std::string loaded;
    const auto note = [&](const Template* found) { loaded += found->Root().Name(); };
    // Asking again inside the callback puts the request at the end of the queue, behind c,
    // although this template has been loaded by then.
    Resources().LoadTemplateInBackground("t/a", staying, [&](const Template* found) {
        note(found);
        Resources().LoadTemplateInBackground("t/a", staying, note);
    });
    Resources().LoadTemplateInBackground("t/b", leaving, note);
    Resources().LoadTemplateInBackground("t/c", staying, note);
    // Renewing the lifetime drops the request for b, so no b appears below.
    leaving.Renew();

    EXPECT_EQ(loaded, "");
    Frame();
    EXPECT_EQ(loaded, "a");
    Run(0.05f);
    EXPECT_EQ(loaded, "aca");
}

}  // namespace

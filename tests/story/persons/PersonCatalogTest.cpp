/*
 * Checks how a person is turned into a template path, a displayed name and a list of emotions. The
 * first two are plain lookups tested without a running game, while the emotions are read from a
 * template and need Start first.
 */
#include "story/persons/PersonCatalog.h"

#include "story/persons/PersonSettings.h"
#include "tests/play/GameTest.h"

namespace {

using PersonCatalogTest = GameTest;

// The file name need not be the enumerator in lower case: TEO_FARNALD lies at teo_farnold.
TEST(PersonCatalog, TemplatesLieInTheFolderOfTheInvestigationThatBringsThemIn) {
    const std::pair<Persons, std::string> cases[] = {{Persons::TEO_FARNALD, "1/teo_farnold"},
                                                     {Persons::TAMAGOCHI_CAT, "1/tamagochi_cat"},
                                                     {Persons::BEATRIX_MOLVANE, "2/beatrix_molvane"},
                                                     {Persons::GIDEON_FALK, "3/gideon_falk"},
                                                     {Persons::OSKAR_RADIO, "4/oskar_radio"},
                                                     {Persons::BRUNO_HALEWOOD, "5/bruno_halewood"},
                                                     {Persons::CASPAR_ORTMAN_JAIL, "6/caspar_ortman_jail"}};
    for (const auto& [person, ending] : cases) {
        EXPECT_EQ(PersonTemplatePath(person), "prefabs/persons/investigation_" + ending);
    }
}

// A name can change with the scene, or within one conversation at a given phrase. GIDEON_FALK
// keeps his own name in scene 13 and gets text 3404 in scene 14. ELIOT_GRAYVE_OWL changes in
// dialog_07 between phrases 2 and 3, and stays changed in dialog_08 of the same scene.
TEST(PersonCatalog, TrueNamesAreShownOnlyOnceTheStoryHasToldThem) {
    constexpr int kOwnName = 1;
    const struct {
        Persons person;
        int scene;
        const char* dialog;
        int phrase;
        int expected;
    } cases[] = {{Persons::FELIX_ANDERLY, 6, "", 0, 3401},
                 {Persons::GIDEON_FALK, 13, "", 0, kOwnName},
                 {Persons::GIDEON_FALK, 14, "", 0, 3404},
                 {Persons::OWL, 5, "inv_06_scene_05_dialog_08", 0, kOwnName},
                 {Persons::OWL, 13, "", 0, 60},
                 {Persons::ELIOT_GRAYVE_OWL, 5, "inv_06_scene_05_dialog_07", 2, kOwnName},
                 {Persons::ELIOT_GRAYVE_OWL, 5, "inv_06_scene_05_dialog_07", 3, 58},
                 {Persons::ELIOT_GRAYVE_OWL, 5, "inv_06_scene_05_dialog_08", 0, 58},
                 {Persons::ELIOT_GRAYVE_OWL, 6, "", 0, 58},
                 {Persons::MIRA_SOLDEN, 14, "", 0, kOwnName}};
    for (const auto& each : cases) {
        // The person's own name is text 1, which no replacement in the table uses, so getting 1
        // back means that the name was left alone.
        PersonSettings person;
        person.m_personType = each.person;
        person.m_personNameTextId = kOwnName;
        EXPECT_EQ(PersonNameTextId(person, each.scene, each.phrase, each.dialog), each.expected)
            << engine::EnumName(each.person) << " in scene " << each.scene;
    }
}

// HAT_ON is an animation trigger in the same template but no emotion, so the list must leave it
// out.
TEST_F(PersonCatalogTest, EmotionsComeFromTheTemplateWithoutTheHatTriggers) {
    Start();
    EXPECT_THAT(CommonFunctions::GetListEmotionNameByPerson(Persons::MIRA_SOLDEN),
                testing::AllOf(testing::Contains("THINK"), testing::Not(testing::Contains("HAT_ON"))));
}

}  // namespace

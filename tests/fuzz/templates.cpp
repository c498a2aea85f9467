// A template with its macros, read and built as the resources build one, then instantiated and thrown away.
// Its includes and imports find the game's own templates.

#include "engine/resources/Resources.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    fuzz::StartEngine();

    if (const std::unique_ptr<engine::Template> built =
            engine::Resources().ParseTemplate(fuzz::Text(data, size), "prefabs/fuzz.xml")) {
        // Outside the scene, where its components never run: most of them need the whole game.
        const std::unique_ptr<engine::Object> holder = engine::Object::CreateOutside("fuzz");
        built->Instantiate(holder.get());
    }
    return 0;
}

// The level file: read whole and checked as the level loading reads it, then built on a level field. A file
// the reader accepts builds and loads; one it refuses builds nothing.

#include "FuzzSupport.h"
#include "bubble/field/FieldController.h"
#include "bubble/field/LevelFileData.h"
#include "bubble/field/LevelScene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    static FieldController& field = LevelScene::BuildField();
    const std::string text(Fuzz::AsText(data, size));
    std::string fault;
    const bool sound = ReadLevelFile(text, fault).has_value();
    FUZZ_CHECK(sound || !fault.empty());
    field.DestroyAllItems();
    field.nodes.clear();
    const LevelLoadResult result = field.LoadLevel(text, "fuzz", {});
    FUZZ_CHECK((result == LevelLoadResult::Loaded) == sound);
    if (!sound) FUZZ_CHECK(field.LinesCount() == 0);
    if (sound)
        FUZZ_CHECK(field.LinesCount() == static_cast<int>(ReadLevelFile(text, fault)->field.size()) + 1);
    return 0;
}

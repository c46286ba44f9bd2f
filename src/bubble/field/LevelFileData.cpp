/*
 * Turns the text of a level file into a LevelFileData, or into one error text that names the place
 * of the first fault. The readers go down the JSON tree and pass along a path such as
 * "field[2].items[0]"; a failed check throws through Fail, and ReadLevelFile alone catches, so a
 * half-read level never gets out. Settings come first, then the target, the mechanics settings and
 * the field. Most layer data stays JSON after its known keys are checked, while ropes and bandits
 * are also decoded into records. Rope knots are counted across all cells and judged once the last
 * line is read.
 */
#include "bubble/field/LevelFileData.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <stdexcept>

#include "bubble/field/FieldController.h"
#include "bubble/mechanics/MechType.h"
#include "bubble/mechanics/MechanicBase.h"

namespace {

using Engine::Json;

// A type of its own, so that ReadLevelFile turns just these failures into an error text; any other
// exception, such as a failed allocation, passes through to its caller.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn lets value-returning functions such as IntOf end in a call to it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw Fault(where + ": " + what);
}

// At("field", 2) gives "field[2]"; nested calls build the full path to a value.
std::string At(const std::string& where, size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

// A member set to null counts as missing. The result refers into the given object, which has to
// outlive it.
const Json& Member(const Json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) Fail(where, std::string("no \"") + key + "\"");
    return *it;
}

// The path grows by the key only for the type fault; a missing member is reported at the object
// that lacks it.
const Json& ObjectMember(const Json& object, const char* key, const std::string& where) {
    const Json& member = Member(object, key, where);
    if (!member.is_object()) Fail(where + "." + key, "not an object");
    return member;
}

const Json& ArrayMember(const Json& object, const char* key, const std::string& where) {
    const Json& member = Member(object, key, where);
    if (!member.is_array()) Fail(where + "." + key, "not an array");
    return member;
}

std::string StringMember(const Json& object, const char* key, const std::string& where) {
    const Json& member = Member(object, key, where);
    if (!member.is_string()) Fail(where + "." + key, "not a text");
    return member.get<std::string>();
}

// A whole number in int range: a JSON integer or, where the file allows it, a text of digits.
int IntOf(const Json& value, bool digitText, const std::string& where) {
    if (value.is_number_integer()) {
        // Unsigned values are read as such, because one above the signed 64-bit range would come
        // out negative as int64 and could slip into int range.
        if (value.is_number_unsigned()) {
            if (const auto v = value.get<std::uint64_t>(); std::in_range<int>(v)) return static_cast<int>(v);
        } else if (const auto v = value.get<std::int64_t>(); std::in_range<int>(v)) {
            return static_cast<int>(v);
        }
        // Reached by integers of either branch that do not fit an int.
        Fail(where, "number out of range");
    }
    if (digitText && value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        int parsed = 0;
        // from_chars takes a leading minus by itself, so the digit test is what refuses "-3".
        // Leading zeros pass: "007" reads as 7.
        const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
            return c >= '0' && c <= '9';
        });
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // A text too large for int, such as "99999999999", sets ec and so ends in the fault below,
        // not in the range fault above.
        if (digits && ec == std::errc() && end == text.data() + text.size()) return parsed;
    }
    Fail(where, "not a whole number");
}

// Decodes a whole record at once and passes on the decoder's own message as the fault. Ranges are
// not looked at here; the callers check them afterwards.
template <class Record>
Record RecordOf(const Json& value, const std::string& where) {
    std::string error;
    auto record = Engine::FromJson<Record>(value, &error);
    if (!record) Fail(where, error);
    return std::move(*record);
}

// 0 is refused here; places where it stands for a colour not set test for it before calling.
bool IsColor(int color) {
    return color >= 1 && color <= 5;
}

// An empty list passes, so a list that needs an entry has to be tested by the caller.
void CheckColors(const std::vector<int>& colors, const std::string& where) {
    for (size_t i = 0; i < colors.size(); ++i)
        if (!IsColor(colors[i])) Fail(At(where, i), "colour " + std::to_string(colors[i]) + " is not 1 to 5");
}

// The ranges the game uses for the numbers a level holds, so that nothing built or played from them
// overflows: counts, sizes, moves and timers, ids, group numbers and turning senses.
constexpr int kMaxCount = 999;
// Limits the number of lines: 999 pass, 1000 fail. As line numbers stay below the count, the
// highest possible one is 998.
constexpr int kMaxLines = 999;
constexpr int kMaxWeight = 100;

// A whole number of the level file and its range.
struct Bounded {
    // Both ends are inclusive, and a key given alone means 0 to 999. The key is only a view, so
    // its text has to live as long as the Bounded does.
    std::string_view key;
    int min = 0;
    int max = kMaxCount;
};

// A group number: -1 keeps the bubble out of the colour generator.
constexpr Bounded Group{"group", -1, kMaxCount};

// Takes the number in through IntOf first, so the comparison works on a value already known to fit
// an int. With the bound of Group, -1 and 999 pass, -2 and 1000 fail.
int BoundedInt(const Json& value, bool digitText, const Bounded& bound, const std::string& where) {
    const int number = IntOf(value, digitText, where);
    if (number < bound.min || number > bound.max)
        Fail(where, std::to_string(number) + " is not " + std::to_string(bound.min) + " to " +
                        std::to_string(bound.max));
    return number;
}

// The kinds whose data keys are known: whole numbers, flags, colours (0 = not set, else 1 to 5) and texts.
struct DataRule {
    // The views point at the string literals of the table, which live as long as the program.
    std::string_view kind;
    std::vector<Bounded> ints;
    std::vector<std::string_view> flags;
    std::vector<std::string_view> colors;
    std::vector<std::string_view> texts = {};
};

// Built on the first call and shared by all later ones. A new kind whose data needs checking gets
// its row here; ranges are given per key.
const std::vector<DataRule>& DataRules() {
    static const std::vector<DataRule> rules = {
        {"RegularBubbles", {Group}, {}, {"color"}},
        {"JellyfishBubble", {Group}, {}, {"color"}},
        {"DoubleBubble", {Group}, {}, {"color1", "color2"}},
        {"DuplicateBubble", {}, {}, {"color"}},
        {"Turtles", {{"number"}, Group}, {"isRelocate"}, {"color"}},
        {"WingedBubbles", {Group}, {}, {"color"}},
        {"CapturedSpirits", {{"number"}, Group}, {}, {"color"}},
        {"GroupOfSpirits", {}, {}, {"color"}},
        {"MagicSpears", {{"index", 0, 7}, {"rotation", -kMaxCount, kMaxCount}}, {}, {}},
        {"SproutBubble", {{"layers", 1, 2}}, {}, {"color"}},
        {"VineBubble", {{"layers", 1, 2}}, {}, {}},
        {"PlusMoves", {{"movesCount"}}, {}, {}},
        {"SnakeBubble", {{"timer"}, {"direction", -kMaxCount, kMaxCount}, {"bubblesCount"}}, {}, {}},
        {"GiftBubble", {}, {}, {}, {"giftKey"}},
    };
    return rules;
}

void CheckKindData(const std::string& id, const Json& data, const std::string& where) {
    const auto& rules = DataRules();
    const auto rule =
        std::find_if(rules.begin(), rules.end(), [&](const DataRule& r) { return r.kind == id; });
    // A kind without a row passes with its data unchecked. Likewise, keys that a row does not name
    // are left alone and stay in the layer's JSON.
    if (rule == rules.end()) return;
    // Gives null for a key that is missing or set to null, so the loops below check only the
    // values the file really gives.
    const auto present = [&data](std::string_view key) {
        const auto it = data.find(key);
        return it != data.end() && !it->is_null() ? &*it : nullptr;
    };
    for (const Bounded& bound : rule->ints)
        if (const Json* v = present(bound.key))
            BoundedInt(*v, false, bound, where + "." + std::string(bound.key));
    for (const std::string_view key : rule->flags)
        if (const Json* v = present(key); v && !v->is_boolean())
            Fail(where + "." + std::string(key), "not a flag");
    for (const std::string_view key : rule->texts)
        if (const Json* v = present(key); v && !v->is_string())
            Fail(where + "." + std::string(key), "not a text");
    for (const std::string_view key : rule->colors) {
        if (const Json* v = present(key)) {
            // Digit texts are not allowed in layer data: 3 passes, "3" fails.
            const int color = IntOf(*v, false, where + "." + std::string(key));
            if (color != 0 && !IsColor(color))
                Fail(where + "." + std::string(key), "colour " + std::to_string(color) + " is not 0 to 5");
        }
    }
    if (id == "RegularBubbles" || id == "JellyfishBubble") {
        // A bubble outside the generator's groups keeps the colour it was made with.
        const Json* group = present("group");
        const Json* color = present("color");
        // get<int>() relies on the loops above having proved both values whole numbers. A group of
        // -1 with colour 3 passes and with colour 0 fails; without a group, the colour may be left
        // out.
        if (group && group->get<int>() < 0 && (!color || color->get<int>() == 0))
            Fail(where, "a bubble of no colour group needs its own colour");
    }
    if (id == "MagicSpears") {
        // Unlike the keys of the table, positions has to be there once the layer has data, with
        // exactly eight entries.
        const Json* positions = present("positions");
        if (!positions || !positions->is_array() || positions->size() != 8 ||
            !std::all_of(positions->begin(), positions->end(), [](const Json& p) { return p.is_boolean(); }))
            Fail(where + ".positions", "not eight flags");
    }
}

// The layer's data, or none where the file gives no data: missing, null or "". A null inside the object
// (a member or a text) is data like any other; a member set to null reads as missing.
std::optional<Json> LayerData(const Json& layer, const std::string& where) {
    const auto it = layer.find("data");
    if (it == layer.end() || it->is_null()) return std::nullopt;
    if (it->is_string() && it->get_ref<const std::string&>().empty()) return std::nullopt;
    if (!it->is_object()) Fail(where + ".data", "not an object");
    // Copied out of the document, so the layer keeps its data after the parsed JSON is gone.
    return *it;
}

// Both tests have to hold: a name with a MechType but no mechanic is refused as well.
bool IsLevelKind(const std::string& id) {
    return Bubble::Mechanics::Base::MechTypeFromName(id).has_value() &&
           Bubble::Mechanics::Logic::MechanicBase::Exists(id);
}

// Reads the layers of the cells and of the gift sets alike. It leaves the rope and bandit records
// unset; ReadLayers fills those itself.
LevelLayerData ReadKindLayer(const Json& layer, const std::string& where) {
    if (!layer.is_object()) Fail(where, "not an object");
    LevelLayerData result;
    result.id = StringMember(layer, "id", where);
    if (!IsLevelKind(result.id)) Fail(where + ".id", "unknown kind \"" + result.id + "\"");
    result.data = LayerData(layer, where);
    // A layer without data is accepted on its kind alone, so the demands of CheckKindData apply
    // only where data is given.
    if (result.data) CheckKindData(result.id, *result.data, where + ".data");
    return result;
}

LevelSettings ReadSettings(const Json& doc) {
    const Json& node = ObjectMember(doc, "levelSettings", "level file");
    auto settings = RecordOf<LevelSettings>(node, "levelSettings");
    // The ranges are checked on the JSON and not on the record, so a setting the file leaves out
    // is not tested and stays as the decoder left it.
    for (const Bounded& bound : {Bounded{"minGroupSize"}, Bounded{"maxGroupSize"}, Bounded{"stepsCount"},
                                 Bounded{"norvanesPower"}, Bounded{"difficulty"}})
        if (const auto it = node.find(bound.key); it != node.end() && !it->is_null())
            BoundedInt(*it, false, bound, "levelSettings." + std::string(bound.key));
    if (settings.allowedColors.empty()) Fail("levelSettings.allowedColors", "no colour allowed");
    CheckColors(settings.allowedColors, "levelSettings.allowedColors");
    // The start queue may be empty, while the allowed colours may not.
    CheckColors(settings.gunQueue, "levelSettings.gunQueue");
    // Without a move no shot is taken, and the out-of-moves flow waits for the shot that spends the last one.
    if (settings.stepsCount == 0)
        Fail("levelSettings.stepsCount", "no move, so the level can be neither won nor lost");
    return settings;
}

// Missing or null data or setsData means no sets; a value of the wrong type is a fault. Within a
// set, giftKey and mechanicsData are both required, though the list may be empty.
std::vector<LevelGiftSetData> ReadGiftSets(const Json& entry, const std::string& where) {
    std::vector<LevelGiftSetData> sets;
    const auto data = entry.find("data");
    if (data == entry.end() || data->is_null()) return sets;
    if (!data->is_object()) Fail(where + ".data", "not an object");
    const auto setsData = data->find("setsData");
    if (setsData == data->end() || setsData->is_null()) return sets;
    const std::string setsWhere = where + ".data.setsData";
    if (!setsData->is_array()) Fail(setsWhere, "not an array");
    for (size_t i = 0; i < setsData->size(); ++i) {
        const Json& set = (*setsData)[i];
        const std::string setWhere = At(setsWhere, i);
        if (!set.is_object()) Fail(setWhere, "not an object");
        LevelGiftSetData gift;
        gift.giftKey = StringMember(set, "giftKey", setWhere);
        const Json& layers = ArrayMember(set, "mechanicsData", setWhere);
        for (size_t k = 0; k < layers.size(); ++k)
            gift.mechanicsData.push_back(ReadKindLayer(layers[k], At(setWhere + ".mechanicsData", k)));
        sets.push_back(std::move(gift));
    }
    return sets;
}

void ReadMechanicsSettings(const Json& doc, LevelFileData& level) {
    const Json& entries = ArrayMember(doc, "mechanicsSettings", "level file");
    std::vector<LevelGiftSetData> allSets;
    int giftEntries = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Json& entry = entries[i];
        const std::string where = At("mechanicsSettings", i);
        if (!entry.is_object()) Fail(where, "not an object");
        const std::string id = StringMember(entry, "id", where);
        // Runs for each entry whatever its kind, but only a GiftBubble entry can bring sets
        // through: for other kinds the weight loop below meets setsData as a key and fails, since
        // an array is not a whole number.
        auto sets = ReadGiftSets(entry, where);
        std::move(sets.begin(), sets.end(), std::back_inserter(allSets));
        // Skips the kind check and the weights, which are for the other entries.
        if (id == "GiftBubble") {
            ++giftEntries;
            continue;
        }
        if (!IsLevelKind(id)) Fail(where + ".id", "unknown kind \"" + id + "\"");
        LevelPriorityData priority{id, {}};
        const auto data = entry.find("data");
        if (data != entry.end() && !data->is_null()) {
            if (!data->is_object()) Fail(where + ".data", "not an object");
            // Each member of data is a weight, as a number or a digit text: 50 and "50" both pass,
            // 101 and null fail.
            for (const auto& [key, weight] : data->items())
                priority.table.emplace_back(
                    key, BoundedInt(weight, true, {key, 0, kMaxWeight}, where + ".data." + key));
        }
        level.priorities.push_back(std::move(priority));
    }
    // The pooled sets go in once per GiftBubble entry, which is why this waits for the end of the
    // loop. Two such entries with one and two sets pool three, and the level gets six.
    for (int k = 0; k < giftEntries; ++k)
        level.giftSets.insert(level.giftSets.end(), allSets.begin(), allSets.end());
}

// For ids that RecordOf has already decoded to int, where no JSON value is left to hand to
// BoundedInt.
void CheckId(int id, const std::string& where) {
    if (id < 0 || id > kMaxCount)
        Fail(where, std::to_string(id) + " is not 0 to " + std::to_string(kMaxCount));
}

// Fills one cell in file order. The knot counts belong to the caller and run on through the whole
// field, as one rope spans several cells.
void ReadLayers(const Json& layers, int line, int row, const std::string& where, LevelCellData& cell,
                std::map<int, int>& ropeKnots) {
    for (size_t k = 0; k < layers.size(); ++k) {
        const Json& layer = layers[k];
        const std::string layerWhere = At(where, k);
        if (!layer.is_object()) Fail(layerWhere, "not an object");
        const std::string id = StringMember(layer, "id", layerWhere);
        // These two bypass the kind check of ReadKindLayer, and they cannot do without data.
        if (id != "Rope" && id != "Bandit") {
            cell.mechanics.push_back(ReadKindLayer(layer, layerWhere));
            continue;
        }
        const auto data = LayerData(layer, layerWhere);
        if (!data) Fail(layerWhere + ".data", "the " + id + " record is missing");
        // The JSON is kept beside the decoded record that is filled in below.
        LevelLayerData record{id, data, std::nullopt, std::nullopt};
        if (id == "Rope") {
            record.rope = RecordOf<Bubble::Rope::RopeData>(*data, layerWhere + ".data");
            CheckId(record.rope->id, layerWhere + ".data.id");
            // The address comes from the cell being read and replaces whatever position the data
            // held.
            record.rope->pos = {line, row};
            // A first knot creates its count at 0 before adding; the id has passed its check by
            // then.
            ++ropeKnots[record.rope->id];
        } else {
            record.bandit = RecordOf<BanditData>(*data, layerWhere + ".data");
            record.bandit->pos = {line, row};
            CheckId(record.bandit->id, layerWhere + ".data.id");
            CheckId(record.bandit->type, layerWhere + ".data.type");
            if (record.bandit->color != 0 && !IsColor(record.bandit->color))
                Fail(layerWhere + ".data.color",
                     "colour " + std::to_string(record.bandit->color) + " is not 0 to 5");
        }
        cell.mechanics.push_back(std::move(record));
    }
}

void ReadField(const Json& doc, LevelFileData& level) {
    const Json& lines = ArrayMember(doc, "field", "level file");
    if (lines.size() > static_cast<size_t>(kMaxLines))
        Fail("field", std::to_string(lines.size()) + " lines is more than " + std::to_string(kMaxLines));
    std::set<int> seenLines;
    std::map<int, int> ropeKnots;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Json& entry = lines[i];
        const std::string where = At("field", i);
        if (!entry.is_object()) Fail(where, "not an object");
        LevelLineData line;
        line.line = IntOf(Member(entry, "line", where), true, where + ".line");
        if (line.line < 0 || line.line >= static_cast<int>(lines.size()))
            Fail(where + ".line", "line " + std::to_string(line.line) + " is outside 0 to " +
                                      std::to_string(lines.size() - 1));
        if (!seenLines.insert(line.line).second)
            Fail(where + ".line", "line " + std::to_string(line.line) + " twice");
        const Json& items = ArrayMember(entry, "items", where);
        // Starts anew for each line, so the same row may occur on different lines. Slots the file
        // does not list simply get no cell.
        std::set<int> seenRows;
        for (size_t j = 0; j < items.size(); ++j) {
            const Json& item = items[j];
            const std::string cellWhere = At(where + ".items", j);
            if (!item.is_object()) Fail(cellWhere, "not an object");
            LevelCellData cell;
            cell.row = IntOf(Member(item, "row", cellWhere), true, cellWhere + ".row");
            // The number of slots depends on the line, which therefore has to be read and checked
            // before its items.
            if (cell.row < 0 || cell.row >= SlotCount(line.line))
                Fail(cellWhere + ".row",
                     "row " + std::to_string(cell.row) + " is outside line " + std::to_string(line.line));
            if (!seenRows.insert(cell.row).second)
                Fail(cellWhere + ".row", "row " + std::to_string(cell.row) + " twice");
            ReadLayers(ArrayMember(item, "mechanics", cellWhere), line.line, cell.row,
                       cellWhere + ".mechanics", cell, ropeKnots);
            line.items.push_back(std::move(cell));
        }
        level.field.push_back(std::move(line));
    }
    // Only ropes with at least one knot have a count here. The map is sorted, so the lowest faulty
    // id is the one reported.
    for (const auto& [id, knots] : ropeKnots)
        if (knots != 3)
            Fail("field", "rope " + std::to_string(id) + " has " + std::to_string(knots) + " knots, not 3");
}

}  // namespace

// The error is written only on failure and keeps its old text on success, so callers have to judge
// by the returned optional.
std::optional<LevelFileData> ReadLevelFile(std::string_view text, std::string& error) {
    std::string parseError;
    const auto doc = Engine::ParseJson(text, &parseError);
    if (!doc) {
        error = "not JSON: " + parseError;
        return std::nullopt;
    }
    try {
        if (!doc->is_object()) Fail("level file", "not an object");
        LevelFileData level;
        level.levelSettings = ReadSettings(*doc);
        // Called only for its checks: it fails on a missing, null or non-object target before the
        // next line indexes the document by that key.
        ObjectMember(*doc, "target", "level file");
        level.target = RecordOf<Bubble::Target::TargetData>((*doc)["target"], "target");
        // The goal's name is resolved here once and stored as targetType beside the decoded
        // target.
        const auto type = Bubble::Target::TargetTypeFromName(level.target.id);
        if (!type) Fail("target.id", "unknown goal \"" + level.target.id + "\"");
        level.targetType = *type;
        ReadMechanicsSettings(*doc, level);
        ReadField(*doc, level);
        return level;
    } catch (const Fault& fault) {
        // Assigning copies the message, which would otherwise end with the exception.
        error = fault.what();
        return std::nullopt;
    }
}

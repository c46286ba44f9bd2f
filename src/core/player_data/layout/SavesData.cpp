/*
 * Maintains the lists of the save aggregate and registers its members for the member-by-member
 * layout. The lists are plain vectors searched from the front, so where keys repeat, booster and
 * input lookups by key act on the first match, while removing a mail or scheduled FUE drops every
 * match. The serializer's constructor fills the table that the inherited Serialize and Deserialize
 * walk.
 */
#include "core/player_data/layout/SavesData.h"

#include <algorithm>
#include <memory>

namespace {

// T is deduced as a const or non-const vector, so one helper serves readers and writers. The
// result is end() when no item has the type, and callers must test for it before dereferencing.
template <class T>
auto FirstOf(T& boosters, BoosterType type) {
    return std::find_if(boosters.begin(), boosters.end(), [type](const BoostsV3SaveItem& item) {
        return item.GetBoosterType() == static_cast<int>(type);
    });
}

}  // namespace

// Duplicates are not checked: an id added twice is listed twice by GetMailIds, and one RemoveMail
// drops both.
void SavesData::AddMail(const std::string& id) {
    Mails.push_back({id});
}

bool SavesData::ContainsMail(const std::string& id) const {
    return std::any_of(Mails.begin(), Mails.end(), [&](const MailSaveItem& mail) { return mail.Name == id; });
}

void SavesData::RemoveMail(const std::string& id) {
    std::erase_if(Mails, [&](const MailSaveItem& mail) { return mail.Name == id; });
}

std::vector<std::string> SavesData::GetMailIds() const {
    std::vector<std::string> ids;
    for (const auto& mail : Mails) ids.push_back(mail.Name);
    return ids;
}

void SavesData::AddScheduledFUE(const std::string& name) {
    ScheduledFUEs.push_back({name});
}

bool SavesData::ContainsScheduledFUE(const std::string& name) const {
    return std::any_of(ScheduledFUEs.begin(), ScheduledFUEs.end(),
                       [&](const ScheduledFUESaveItem& fue) { return fue.name == name; });
}

void SavesData::RemoveScheduledFUE(const std::string& name) {
    std::erase_if(ScheduledFUEs, [&](const ScheduledFUESaveItem& fue) { return fue.name == name; });
}

void SavesData::AddBooster(BoosterType type, int amount) {
    auto item = FirstOf(BoostsV3, type);
    // insert returns an iterator to the new item, replacing the end iterator that the growth made
    // invalid.
    if (item == BoostsV3.end()) item = BoostsV3.insert(BoostsV3.end(), {static_cast<int>(type), 0});
    item->Count += amount;
}

int SavesData::GetBoosterCount(BoosterType type) const {
    const auto item = FirstOf(BoostsV3, type);
    return item == BoostsV3.end() ? 0 : item->Count;
}

bool SavesData::ContainsBooster(BoosterType type) const {
    // Tests presence, not stock: after AddBooster creates an item with amount 0 this is true,
    // while GetBoosterCount gives 0 and UseBooster false.
    return FirstOf(BoostsV3, type) != BoostsV3.end();
}

bool SavesData::IsAnyBoosterExists() const {
    return std::any_of(BoostsV3.begin(), BoostsV3.end(),
                       [](const BoostsV3SaveItem& item) { return item.Count > 0; });
}

bool SavesData::UseBooster(BoosterType type) {
    const auto item = FirstOf(BoostsV3, type);
    if (item == BoostsV3.end() || item->Count <= 0) return false;
    if (item->Count == 1)
        BoostsV3.erase(item);
    else
        --item->Count;
    return true;
}

std::string SavesData::GetUserInput(const std::string& key) const {
    for (const auto& input : InputBlock)
        if (input.id == key) return input.value;
    return {};
}

void SavesData::SetUserInput(const std::string& key, const std::string& value) {
    if (key.empty()) return;
    for (auto& input : InputBlock)
        if (input.id == key) {
            input.value = value;
            return;
        }
    InputBlock.push_back({key, value});
}

SavesDataSerializer::SavesDataSerializer() {
#define SAVES_DATA_MEMBER(member) \
    Add(#member,                  \
        std::make_unique<DataMemberSerializer<SavesData, decltype(SavesData::member)>>(&SavesData::member));
    // The member's name is its wire name, so renaming a field changes the format. A SavesData
    // field without a line here is neither written nor read, and a repeated line makes Add throw
    // std::logic_error.
    SAVES_DATA_MEMBER(Version)
    SAVES_DATA_MEMBER(VersionX)
    SAVES_DATA_MEMBER(Progress)
    SAVES_DATA_MEMBER(Mails)
    SAVES_DATA_MEMBER(ScheduledFUEs)
    SAVES_DATA_MEMBER(Fixes)
    SAVES_DATA_MEMBER(BoostsV3)
    SAVES_DATA_MEMBER(CharactersData)
    SAVES_DATA_MEMBER(QuestsBlock)
    SAVES_DATA_MEMBER(InputBlock)
    SAVES_DATA_MEMBER(IAPHistoryBlock)
    SAVES_DATA_MEMBER(AdsHistoryBlock)
    SAVES_DATA_MEMBER(ABT)
    SAVES_DATA_MEMBER(LastSaveDate)
#undef SAVES_DATA_MEMBER
}

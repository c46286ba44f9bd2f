/*
 * Builds an animal area's localisation keys from its Id and looks them up in the journal's sheet;
 * the unavailable name is one key shared by every area.
 */
#include "journal/JournalAnimalArea.h"

#include "core/localization/Language.h"
#include "core/settings/Constants.h"

std::string JournalAnimalArea::LocalizedName() const {
    return Language::Get("AnimalArea." + Id + ".Name", Constants::LOCALIZATION_SHEET_JOURNAL);
}

std::string JournalAnimalArea::UnavailableName() const {
    return Language::Get("AnimalArea.Unavailable.Name", Constants::LOCALIZATION_SHEET_JOURNAL);
}

std::string JournalAnimalArea::LocalizedDescription() const {
    return Language::Get("AnimalArea." + Id + ".Desc", Constants::LOCALIZATION_SHEET_JOURNAL);
}

#pragma once

class StorageController;

// Platform achievements; holds the storage controller. No games services are present yet.
class Achievements {
public:
    explicit Achievements(::StorageController* storageController) : _storageController(storageController) {}

private:
    ::StorageController* _storageController;
};

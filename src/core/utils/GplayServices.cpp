/*
 * Runs the Play Games sign-in and sign-out through the platform, recording a successful sign-in in
 * the preferences.
 */
#include "core/utils/GplayServices.h"

#include <exception>
#include <utility>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

void GplayServices::InitAndConnect(bool /*isManually*/, std::function<void()> callback) {
    if (Connected()) return;
    try {
        // The callback is moved into the handler, which owns it in case the answer comes after
        // this method has returned.
        Platform::GamesServices().Authenticate([callback = std::move(callback)](bool authenticated) {
            if (!authenticated) {
                Engine::Debug::Log("NOT CONNECTED");
                // A refused sign-in leaves the preference as it was and does not call `callback`.
                return;
            }
            Engine::Debug::Log("connection to gps succes");
            Engine::PlayerPrefs::SetInt(CONNECTED_TO_GP_SAVE_KEY, 1);
            // Saved before the callback runs, so the callback already finds the preference set.
            Engine::PlayerPrefs::Save();
            if (callback) callback();
        });
    } catch (const std::exception& e) {
        // This catches what is thrown during the Authenticate call itself, not what a handler run
        // later may throw.
        Engine::Debug::LogException(e);
    }
}

void GplayServices::Disconnect() {
    Platform::GamesServices().SignOut();
}

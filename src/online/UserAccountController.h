#pragma once

// The player's accounts (social network, games services, default) and the current one; not built yet.
class UserAccountController {};

#pragma once

// The lives inbox of in-game requests; starts with empty request lists.
class RequestsManager {};

#pragma once

// Dynamic links; no dynamic-links service is present yet, so nothing is checked.
class DeepLinkingManager {};

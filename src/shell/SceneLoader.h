#pragma once

// Scene switching behind the loading curtain; not built yet.
class SceneLoader {};

#pragma once

// Registers the menu's template objects: "Abstract/MenuButtonSoundContainer",
// the select and deselect clicks that every setting button copies. Called
// once at boot; calling it again registers them afresh.
void RegisterMenuTemplates();

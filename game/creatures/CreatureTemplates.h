#pragma once

// Registers the creature part templates ("dizuradu/leg/0" and the rest, with
// their locators), the shadow "Game/shadow" and the showcase's creature
// "dizuradu". Called once at boot; calling it again registers them afresh.
void RegisterCreatureTemplates();

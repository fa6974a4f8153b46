#pragma once

// Registers the templates of the ruin: water, land pieces, reliefs and flat
// walls under "Game/" (and, without the flat wall, under "Answer/"), the view
// point "Abstract/ViewPoint" and the creature seeds "Game/dizuradu_seed" and
// "Answer/dizuradu_seed".
void RegisterWorldTemplates();

#pragma once

// Registers the answer scene's templates: the goal marker "Answer/goal", the
// marker "Answer/DozoDozo" and the line-up's creature seed "Answer/dozo_seed".
void RegisterAnswerTemplates();

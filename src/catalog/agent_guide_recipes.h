#pragma once
// The agent guide's worked recipes: tool calls in order, each with its purpose and how to check it.

#include <initializer_list>

#include "platform/json.h"

namespace wn::catalog {

// One recipe step; use_result and verify are left out when null or empty.
platform::Json BuildRecipeStep(const char* tool, const char* purpose, const char* useResult, const char* verify);

// Appends one recipe with its steps, in order, to recipes.
void BuildRecipe(platform::Json& recipes, const char* id, const char* title, const char* useWhen,
                 const char* expectedResult, std::initializer_list<platform::Json> steps);

// The six recipes, in order (a part of BuildAgentGuide).
platform::Json BuildAgentGuideRecipes();

}  // namespace wn::catalog

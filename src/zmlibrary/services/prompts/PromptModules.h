#pragma once

namespace mw::zm {

struct LibraryServices;

/// Makes every prompt known to the loader under its path in `prompts`. The contents read their remote
/// tuning when they are first asked for.
void providePrompts(const LibraryServices& services);

} // namespace mw::zm

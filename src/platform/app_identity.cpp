/*
 * Fills the process-wide AppIdentity of this program from kProductInfo at start-up.
 * RegisterApplication builds a complete record in a local AppIdentity, starting from the struct's
 * defaults. It fills in names, image resources, file names and the agent instructions after
 * ApplyTextSubstitutions. Only then is the record moved into the static object that Current
 * returns, in a single assignment.
 */
#include "platform/app_identity.h"

#include "platform/product_info.h"

#include <utility>

namespace wn::platform {

const char* const kAgentInstructions =
    "Read zorv://agent/guide before planning an editing workflow. It classifies every tool, explains when to "
    "prefer it, and includes deterministic recipes for quick cuts, trailers, dialogue edits, beat-driven promos, "
    "music visualizers, and custom Lottie graphics. Query zorv://editor/smart-clips and "
    "zorv://help/creative-reference instead of guessing a Graphic, backdrop, particle, title motion, effect, look, "
    "transition, parameter, or preset behavior. For custom motion graphics, vector typography, and animation, write "
    "Bodymovin JSON, call inspect_lottie, correct every relevant skipped feature, then pass the same lottie_json "
    "body to add_lottie for one undoable placement. Use Lottie text when typography belongs to the vector scene; "
    "use add_title or set_captions when words must stay ordinary editable titles or captions. Import file-based "
    "Lottie and SVG through import_media so file work stays off the UI thread. zorv://help/book contains the "
    "complete in-app Help book. Read zorv://editor/sequence after edits for the active sequence's authored clips, "
    "titles, graphics, effects, transitions, and keyframes. Use stable IDs from project_state, list_media, and "
    "sequence_state. Times are int64 ticks at 254016000000 per second; seconds are convenient input, but ticks are "
    "the round-trip identity. Edits are undoable in the open Zorvane application and share the user's history.";

AppIdentity& AppIdentity::Current() {
    // A function-local static, created on the first call with the member-initialiser defaults;
    // every later call returns the same object.
    static AppIdentity current;
    return current;
}

namespace {

// Widens each char of the product id one by one, then appends an underscore and the role: id "abc"
// with role L"icon_128" gives L"abc_icon_128". Only ASCII ids come out as the same characters.
std::wstring ProductImageName(const wchar_t* role) {
    std::wstring name;
    for (char c : kProductInfo.id) name.push_back(static_cast<wchar_t>(c));
    name += L"_";
    name += role;
    return name;
}

}  // namespace

void RegisterApplication() {
    AppIdentity identity;
    identity.windowClass = std::wstring(kProductInfo.windowClass);
    identity.internalName = std::wstring(kProductInfo.internalName);
    identity.displayName = std::wstring(kProductInfo.displayName);

    // Image resources of the shared layout. The editor's effect, transition, package, move and
    // caption resource tables are not carried by this program, which reads none of them.
    identity.resourceNames.clear();
    const wchar_t* const imageRoles[] = {L"icon_128",        L"splash_background", L"splash_glow",    L"splash_logo",
                                         L"splash_wordmark", L"splash_tagline",    L"splash_progress"};
    // Ids follow the order of imageRoles: icon_128 gets 201, splash_background 202, and so on up
    // to splash_progress at 207. No id repeats, so every try_emplace inserts.
    int id = 201;
    for (const wchar_t* role : imageRoles) identity.resourceNames.try_emplace(id++, ProductImageName(role));

    identity.settingsFileName = L"settings.json";
    identity.workspacesFileName = L"workspaces.json";
    identity.libraryFileName = L"library.json";
    identity.folderGrantsMagic = "ZVFOLDERGRANTS";
    identity.appId = std::string(kProductInfo.appId);
    identity.cliName = "zorv";
    identity.version = std::string(kProductInfo.fileVersion);
    identity.instructions = ApplyTextSubstitutions(kAgentInstructions, kProductInfo);

    // An empty product string would leave a blank window class or name, so each of the three wide
    // names falls back to the struct's own default.
    AppIdentity finished = std::move(identity);
    if (finished.windowClass.empty()) finished.windowClass = L"WN.Window";
    if (finished.internalName.empty()) finished.internalName = L"Wendle";
    if (finished.displayName.empty()) finished.displayName = L"Wendle";
    AppIdentity::Current() = std::move(finished);
}

}  // namespace wn::platform

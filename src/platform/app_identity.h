#pragma once
// The process-wide record of the running application: framework defaults until
// RegisterApplication fills it from kProductInfo at start-up.

#include <string>
#include <unordered_map>

namespace wn::platform {

struct AppIdentity {
    std::wstring windowClass = L"WN.Window";
    std::wstring internalName = L"Wendle";
    std::wstring displayName = L"Wendle";
    std::unordered_map<int, std::wstring> resourceNames;
    std::wstring settingsFileName = L"settings.json";
    std::wstring workspacesFileName = L"workspaces.json";
    std::wstring libraryFileName = L"library.json";
    std::string folderGrantsMagic = "WNFOLDERGRANTS";
    std::string appId = "wn";
    std::string version = "0.1.0";
    std::string cliName;
    std::string instructions;

    static AppIdentity& Current();
};

void RegisterApplication();

// The MCP instructions paragraph that registration stores.
extern const char* const kAgentInstructions;

}  // namespace wn::platform

/*
 * Declares the catalog entries for the project file, diagnostics packages, imports and relinking,
 * as one constexpr table of ToolEntry records. Each record pairs a tool name, a display title,
 * behaviour hints combined as bit flags, a description, and the function that builds its JSON
 * input schema. The builders compose helpers from schema_builders.h and shared_properties.h. Where
 * a call cannot proceed without certain fields, a builder passes their names to ObjectSchema as
 * its required list. The table holds the builder functions themselves rather than built Json, and
 * ProjectFileImportRelinkTools hands the table out as a span in declaration order.
 */
#include "catalog/tools/project_file_import_relink_tools.h"

#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include "catalog/schema_builders.h"
#include "catalog/shared_properties.h"

namespace wn::catalog {

using platform::Json;

namespace {

// The broadcast rates an image sequence may be given, as an editor's rate menu writes them.
constexpr std::string_view kBroadcastFrameRates[] = {"23.976", "24", "25", "29.97", "30", "50", "59.94", "60"};

// The one number with an enumeration: the rates above, with the bounds every frame rate has.
Json BroadcastFrameRateProperty() {
    // Collects the same rates as text for the description; after the loop it reads "23.976, 24,
    // 25, 29.97, 30, 50, 59.94, 60".
    std::string listed;
    // The enumeration is filled in the same pass as the text, so the numbers and the words come
    // from one list and stay in the same order.
    Json rates = Json::MakeArray();
    for (std::string_view rate : kBroadcastFrameRates) {
        // The separator goes before every rate except the first, so the list has no leading or
        // trailing comma. For example, after "23.976" the next pass appends ", 24".
        if (!listed.empty()) listed += ", ";
        listed += rate;
        double value = 0.0;
        // Parses each literal into the double the enumeration holds. value starts at 0.0, and
        // from_chars only writes it when it reads a number from the text.
        std::from_chars(rate.data(), rate.data() + rate.size(), value);
        rates.PushBack(value);
    }
    // The 1 to 240 bounds are the same ones FrameRateProperty in the sequence tools gives every
    // frame rate. Each listed rate lies inside them, so the enumeration narrows the range without
    // contradicting it.
    Json schema = NumberSchema({.minimum = 1.0, .maximum = 240.0});
    // Adding the enum to the number schema limits accepted values to exactly these eight doubles.
    // A value such as 24.5 fits the bounds but is still outside the schema.
    schema.Set("enum", std::move(rates));
    // The description is assembled from the listed text and the preference to fall back on, so it
    // names exactly the rates the enum accepts.
    return WithDescription(std::move(schema), "Exact frames per second: " + listed +
                                                  ". Omit to use Preferences > Import > Image Sequence Frame Rate.");
}

// Takes only the destination, and it is required. Refusing an existing file is stated in the
// tool's description; the schema itself does not express it.
Json SaveDiagnosticsPackageSchema() {
    return ObjectSchema(Properties({{"path", StringSchema("Absolute destination .zip path.")}}), {"path"});
}

// A single required path. The two accepted extensions, and the confirmation a newer project
// triggers, are only described in the text; the StringSchema carries no pattern.
Json OpenProjectSchema() {
    return ObjectSchema(Properties({
                            {"path", StringSchema("The .zorv or .quorlproj file to open. A project last saved by a "
                                                  "newer editor asks the user to confirm before replacing the open "
                                                  "document.")},
                        }),
                        {"path"});
}

// There is no required list, so an empty call fits the schema, and that empty call is the plain
// save in place. path and overwrite are the older Save As spelling, which the save_project
// description steers new callers away from.
Json SaveProjectSchema() {
    return ObjectSchema(Properties({
        {"path", StringSchema("Compatibility spelling for Save As. New callers should use save_project_as. Omitted "
                              "saves the project where it already lives, and is refused when it does not live "
                              "anywhere yet.")},
        {"overwrite",
         BooleanSchema("With the compatibility path, permit replacing an existing file. Defaults to false.")},
    }));
}

// Unlike SaveProjectSchema, path is required here. overwrite stays optional, with false as its
// documented default.
Json SaveProjectAsSchema() {
    return ObjectSchema(Properties({
                            {"path", StringSchema("Absolute .zorv destination.")},
                            {"overwrite", BooleanSchema("Permit replacing an existing project file. Defaults to "
                                                        "false, matching the native dialog's overwrite decision.")},
                        }),
                        {"path"});
}

// paths is required and must hold 1 to 256 strings, one file per entry. bin_id is optional with a
// floor of 0, and the root folder is used when it is absent.
Json ImportMediaSchema() {
    return ObjectSchema(
        Properties({
            {"paths", ArraySchema(StringSchema("One absolute path to a media file. Put each file in its own array "
                                               "entry; with zorv, repeat --paths."),
                                  {.minItems = 1,
                                   .maxItems = 256,
                                   .text = "The files to import. Every one is imported as one undo step, and "
                                           "import_status reports how each fared."})},
            {"bin_id", IntegerSchema({.minimum = 0,
                                      .text = "The Project panel folder the files land in, from project_state. "
                                              "Without it, the root folder is used."})},
        }),
        {"paths"});
}

// Builds the enumerated frame-rate property before the property list and then moves it into its
// slot.
Json ImportImageSequenceSchema() {
    Json frameRate = BroadcastFrameRateProperty();
    // Only path is required. Omitting frame_rate defers to the import preference that the
    // property's own description names.
    return ObjectSchema(
        Properties({
            {"path", StringSchema("Absolute path to any numbered still in the contiguous sequence. Zorvane detects "
                                  "siblings with the same prefix, padding, and extension.")},
            {"bin_id", IntegerSchema({.minimum = 0,
                                      .text = "The Project panel folder the sequence lands in, from project_state. "
                                              "Without it, the root folder is used."})},
            {"frame_rate", std::move(frameRate)},
        }),
        {"path"});
}

// Only path is required. By its text, bin_name falls back to the imported project's name, and the
// open project is extended rather than replaced.
Json ImportProjectSchema() {
    return ObjectSchema(
        Properties({
            {"path", StringSchema("Absolute path to a .zorv or .quorlproj whose media and sequences should be added "
                                  "to the open project as a new folder. The open project is not replaced.")},
            {"bin_name",
             StringSchema("Name of the folder the imported items land in. Defaults to the imported project's name.")},
        }),
        {"path"});
}

// One required path, which may name the session file or the take's folder; the schema does not
// tell the two apart.
Json ImportCaptureSessionSchema() {
    return ObjectSchema(Properties({
                            {"path", StringSchema("Absolute path to a Marrowcap take: its session.tovs "
                                                  "(session.json for an older take), or the take's folder.")},
                        }),
                        {"path"});
}

// path is optional and passes no required list, because the call opens a picker either way and the
// path only decides where it starts.
Json GrantMediaFolderSchema() {
    return ObjectSchema(Properties({
        {"path", StringSchema("Absolute folder to open the picker at. The user still chooses, because a sandbox grant "
                              "only exists for a folder a person selected; this only decides where the panel "
                              "starts.")},
    }));
}

// old_root and new_root are both required, while apply and confirm_mismatched are optional
// booleans, so the smallest valid call is a plan that touches nothing. Following the property
// text, old_root D: with new_root E: looks for an item recorded at D:/Shoot/a.mov at
// E:/Shoot/a.mov.
Json RelinkMediaFolderSchema() {
    return ObjectSchema(
        Properties({
            {"old_root", StringSchema("Absolute folder the project recorded the files under, for example "
                                      "D:/Shoot/Day1 or the bare volume D: when a drive letter changed.")},
            {"new_root", StringSchema("Absolute folder those same files are in now. Every offline item stored under "
                                      "old_root is looked for at the same relative place under this one.")},
            {"apply", BooleanSchema("Read the candidate files and link the ones that match. Omitted or false plans "
                                    "without touching the disk and changes nothing, which is the safe way to see "
                                    "what a rewrite would reach.")},
            {"confirm_mismatched",
             BooleanSchema("Also link a candidate whose file does not match what the project recorded. The editor "
                           "asks a person this in a panel; a caller states it up front. Default false leaves those "
                           "items offline and reports them.")},
        }),
        {"old_root", "new_root"});
}

// Nothing is required, because one schema covers three call shapes. media_id alone opens the
// picker; media_id with path starts a probe and returns an operation_id; operation_id alone, with
// its floor of 1, polls that probe. The schema does not restrict which combination is sent.
Json RelinkMediaSchema() {
    return ObjectSchema(Properties({
        {"media_id", MediaIdProperty()},
        {"path", StringSchema("Absolute replacement path. When omitted, Zorvane opens the native file picker. When "
                              "supplied, Zorvane probes the path without opening a modal and returns operation_id.")},
        {"confirm_mismatched",
         BooleanSchema("Link the supplied file even when its streams, duration, or shape do not match the project "
                       "record. Default false reports needs_confirmation and leaves it offline.")},
        {"operation_id",
         IntegerSchema({.minimum = 1,
                        .text = "Poll an operation_id returned by an earlier path-based call. Supply this alone; the "
                                "result reaches succeeded, needs_confirmation, failed, or canceled."})},
    }));
}

// Both filters are optional and independent, and each id has a floor of 1. With neither filter
// set, every retained batch and image-sequence request is reported.
Json ImportStatusSchema() {
    return ObjectSchema(Properties({
        {"batch_id", IntegerSchema({.minimum = 1,
                                    .text = "Report only this batch, the id import_media returned. Omit for every "
                                            "retained batch, newest last."})},
        {"image_sequence_request_id",
         IntegerSchema({.minimum = 1,
                        .text = "Report only this image-sequence request, the id import_image_sequence returned. "
                                "Omit to include every retained image-sequence request."})},
    }));
}

// Each entry's schema names a builder above. new_project and close_project use NoPropertiesSchema,
// while the two diagnostics status and cancel entries use EmptyObjectSchema. Only
// diagnostics_package_status and import_status carry kReadOnly. new_project, open_project,
// close_project and save_project_as carry kDestructive because they can replace the open document
// or an existing file.
constexpr ToolEntry kTools[] = {
    {.name = "new_project",
     .title = "New Project",
     .hints = kChangesState | kDestructive,
     .schema = NoPropertiesSchema,
     .description =
         "Replace the current document with a clean untitled project and its default Sequence 01. Unsaved "
         "changes are refused rather than put into a dialog, and an open or save already in flight is refused "
         "rather than allowed to publish into the replacement. project_state confirms the new empty path and "
         "clean state."},
    {.name = "open_project",
     .title = "Open Project",
     .hints = kChangesState | kDestructive,
     .schema = OpenProjectSchema,
     .description = "Open a project file, replacing the one currently open. A project with unsaved changes is refused "
                    "rather than replaced: the application asks a person before discarding their work and an agent has "
                    "nobody to ask, so save or undo first. The load runs off the UI thread, so this reports that it "
                    "started; project_state's project_path is how to see which project is open now."},
    {.name = "close_project",
     .title = "Close Project",
     .hints = kChangesState | kDestructive,
     .schema = NoPropertiesSchema,
     .description =
         "Close the current project and leave Zorvane ready with the same valid clean untitled project the File "
         "command creates. Unsaved changes are refused rather than put into a dialog, and an open or save "
         "already in flight is refused. project_state confirms the empty path and default Sequence 01."},
    {.name = "save_diagnostics_package",
     .title = "Save Diagnostics Package",
     .hints = kChangesState,
     .schema = SaveDiagnosticsPackageSchema,
     .description =
         "Save logs, system and build details, and an unsaved project snapshot to an absolute .zip path. Media "
         "bytes are excluded. Existing files are refused. Runs in the background; poll "
         "diagnostics_package_status for saved, failed, or canceled and the output path. Nothing is uploaded."},
    {.name = "diagnostics_package_status",
     .title = "Diagnostics Package Status",
     .hints = kReadOnly | kIdempotent,
     .schema = EmptyObjectSchema,
     .description =
         "Read the latest diagnostics job state, output path, and error. States: idle, running, saved, failed, "
         "canceled."},
    {.name = "cancel_diagnostics_package",
     .title = "Cancel Diagnostics Package",
     .hints = kChangesState | kIdempotent,
     .schema = EmptyObjectSchema,
     .description = "Cancel the active diagnostics save. Poll diagnostics_package_status for completion."},
    {.name = "save_project",
     .title = "Save Project",
     .hints = kChangesState | kIdempotent,
     .schema = SaveProjectSchema,
     .description =
         "Save the open project to the file it was opened from, through the same path File > Save takes. A "
         "project that has never been saved is refused rather than saved: naming a file for it opens a dialog, "
         "and an agent cannot answer one. The save runs off the UI thread, so this reports that it started. The "
         "modified flag clears when the write starts, as the title bar's asterisk does, so it does not mean the "
         "file is written: poll project_state until saving is false, then read last_save.succeeded. The optional "
         "path remains for older clients and follows save_project_as rules; new callers should call "
         "save_project_as directly."},
    {.name = "save_project_as",
     .title = "Save Project As",
     .hints = kChangesState | kIdempotent | kDestructive,
     .schema = SaveProjectAsSchema,
     .description =
         "Write the open project to a named absolute .zorv path without opening a file dialog. An existing "
         "destination is refused unless overwrite is explicitly true, preserving the decision the native Save As "
         "dialog would ask a person to make. This reports that the worker started. project_state's saving flag "
         "stays true until the file is written; last_save then says whether it succeeded, and project_path and "
         "project_name take the new file's identity."},
    {.name = "import_media",
     .title = "Import Media",
     .hints = kChangesState | kIdempotent,
     .schema = ImportMediaSchema,
     .description =
         "Import media files into the open project. Probing runs on import workers, so this returns as soon as "
         "the work is accepted rather than when every file has been read; poll list_media to see them arrive. A "
         "path already in the project is skipped rather than duplicated. Bodymovin .json and .lottie files are "
         "accepted, but add_lottie imports and places a custom animation in one undo step and is the agent path "
         "for generated motion graphics."},
    {.name = "import_image_sequence",
     .title = "Import Image Sequence",
     .hints = kChangesState | kIdempotent,
     .schema = ImportImageSequenceSchema,
     .description =
         "Detect the complete numbered run beside one selected still, read every frame on import workers, and "
         "commit the frames plus one editable project sequence as a single undoable change. The call returns "
         "when detection starts. Poll import_status with image_sequence_request_id for detecting, importing, "
         "completed, failed, or canceled and for the resulting sequence ID."},
    {.name = "import_project",
     .title = "Import Project",
     .hints = kChangesState,
     .schema = ImportProjectSchema,
     .description =
         "Add the media and sequences of another project to the open project as one new folder, in one undoable "
         "edit. The open project is not replaced and nothing already in it is edited. A media file the project "
         "already holds is reused rather than duplicated. Marrowcap uses this to deliver a finished take into "
         "the project Zorvane has open."},
    {.name = "import_capture_session",
     .title = "Import Capture Session",
     .hints = kChangesState,
     .schema = ImportCaptureSessionSchema,
     .description =
         "Add a Marrowcap take to the open project as one new folder, in one undoable edit, the same as File > "
         "Import Capture Session. The folder holds every recorded source, one sequence per arrangement, and a "
         "Program sequence that cuts between them where the take switched, so a decision made live can be "
         "changed here. A take still recording is refused. The reply lists warnings (a dissolve that became a "
         "cut) and sources that were left out because their files were missing."},
    {.name = "grant_media_folder",
     .title = "Grant Access to Media Folder",
     .hints = kChangesState,
     .schema = GrantMediaFolderSchema,
     .description =
         "Restore access to a folder whose permission has lapsed, bringing every offline item stored under it "
         "back in one step. This is the sandboxed case and is not relink_media: the files have not moved, the "
         "application has lost permission to read them, which happens when a Mac App Store build is reopened. "
         "Opens a folder picker, because a grant only exists for a folder a person chose. Reports how many items "
         "it started relinking; poll list_media until offline is false."},
    {.name = "relink_media_folder",
     .title = "Relink Media Folder",
     .hints = kChangesState,
     .schema = RelinkMediaFolderSchema,
     .description =
         "Bring back every offline item a folder move took with it, by applying one path change to all of them. "
         "This is what a drive letter that changed or a shoot folder that moved needs, and it is what "
         "relink_media already does on its own afterwards: relinking one file computes the same rewrite and "
         "sweeps its neighbors. Call this to state the move directly, or to see what it would reach first. "
         "Nothing is linked on the strength of a path: each candidate is read, and only a file that matches the "
         "recorded name, size, duration, and shape is linked without asking. Everything linked is one undo step. "
         "With apply omitted or false it plans and changes nothing, answering instantly from the document. With "
         "apply true it starts the read and returns; call it again to read last_result, which carries the "
         "verdict for every candidate, or poll list_media until offline is false."},
    {.name = "relink_media",
     .title = "Relink Media",
     .hints = kChangesState,
     .schema = RelinkMediaSchema,
     .description =
         "Relink an offline media item whose file moved, or confirm a file that changed at the recorded path. "
         "Supply an absolute path to probe it without a modal, or omit path to open the native file picker. A "
         "supplied path returns an operation_id before probing completes; call this tool again with that id to "
         "read a terminal verdict. A mismatched file stays offline as needs_confirmation unless "
         "confirm_mismatched was stated up front, so automation never opens a panel it cannot answer. A "
         "successful link then sweeps the rest of the folder it moved with: the difference between the recorded "
         "and the new path is applied to every other offline item under the same old root, those files are read, "
         "and the ones that match are linked in one further undo step. relink_media_folder states that move "
         "directly and reports its verdicts."},
    {.name = "import_status",
     .title = "Import Status",
     .hints = kReadOnly | kIdempotent,
     .schema = ImportStatusSchema,
     .description =
         "Report what recent imports did and why files were refused. import_media returns as soon as the paths "
         "are queued, so its reply says only that the request was accepted: this is where the outcome is read. "
         "Each finished batch reports how many files landed, how many failed, how many are being optimized, "
         "whether it was canceled, and one diagnosis per failed file naming the cause and the recovery step. "
         "in_flight reports batches still reading files, so a batch that is still working is distinguishable "
         "from one that finished. Poll this after import_media rather than inferring failure from list_media, "
         "which cannot say why a file is missing. image_sequences reports each retained import_image_sequence "
         "request as detecting, importing, completed, failed, or canceled; filter it with "
         "image_sequence_request_id. A completion includes sequence_id. A failure includes a stable error_code "
         "and recovery message."},
};

}  // namespace

// Returns a view over the namespace-scope static table, so the span stays valid for the whole
// program and lists the entries in their declaration order.
std::span<const ToolEntry> ProjectFileImportRelinkTools() {
    return kTools;
}

}  // namespace wn::catalog

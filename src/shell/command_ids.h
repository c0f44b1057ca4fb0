// Command identifiers of the menus and accelerators; help topics keep their own numbers.
#pragma once

namespace ledgora::command {

// File menu.
inline constexpr int kFileNew = 100;
inline constexpr int kFileOpen = 101;
inline constexpr int kFileClose = 102;
inline constexpr int kFileSave = 103;
inline constexpr int kFileSaveAs = 104;
inline constexpr int kFilePrint = 105;
inline constexpr int kFilePrintPreview = 106;
inline constexpr int kFilePrintSetup = 107;
inline constexpr int kFilePageSetup = 108;
inline constexpr int kFilePrintFont = 109;
inline constexpr int kAppExit = 110;
inline constexpr int kFileImport = 111;
// Ids 113 to 119 are still free for File commands. From 120 on, a new id would be taken for an
// entry of the recent files, whose third one, for example, is 122.
inline constexpr int kFileOpenBackup = 112;
// The recent files: kRecentFirst + index of the entry (0 the most recent).
inline constexpr int kRecentFirst = 120;

// Edit menu.
inline constexpr int kEditCut = 200;
inline constexpr int kEditCopy = 201;
inline constexpr int kEditPaste = 202;
inline constexpr int kEditCopyAll = 203;
inline constexpr int kEditTabForm = 204;
inline constexpr int kEditCsvForm = 205;
inline constexpr int kEditUndo = 206;
inline constexpr int kEditFind = 207;
// Undo is 206 and Redo 208 with Find between them, so the two cannot be handled as a neighbouring
// pair.
inline constexpr int kEditRedo = 208;

// Options menu.
inline constexpr int kOptionScreenFont = 300;
inline constexpr int kOptionKinyuShortcuts = 301;
inline constexpr int kOptionSyukeiShortcuts = 302;
inline constexpr int kOptionEditShortcuts = 303;
inline constexpr int kOptionSiwakeRenso = 304;
inline constexpr int kOptionKamokuRenso = 305;
inline constexpr int kOptionSkipDate = 306;
inline constexpr int kOptionSkipTekiyo = 307;
inline constexpr int kOptionSiwakeAtEnd = 308;
inline constexpr int kOptionAutoSiwake = 309;
inline constexpr int kOptionEra = 310;
inline constexpr int kOptionKanrenKyoka = 311;
// The option ids run from 300 to 312 without a gap; a new one continues at 313 and must stay below
// 400, where the output commands begin.
inline constexpr int kOptionSyohizei = 312;

// Output menu.
inline constexpr int kPrintSoleProfitLoss = 400;
inline constexpr int kPrintSoleBalance = 401;
inline constexpr int kPrintCorporateProfitLoss = 402;
inline constexpr int kPrintCorporateBalance = 403;
inline constexpr int kPrintYearBook = 404;
inline constexpr int kPrintTaxFreeSales = 405;
inline constexpr int kPrintTaxFreePurchases = 406;
inline constexpr int kPrintKamokuDic = 407;
inline constexpr int kPrintTekiyoDic = 408;
inline constexpr int kPrintSiwakeExplanation = 409;
inline constexpr int kPrintSiwakeList = 410;
// Printing and exporting share this block: 411 to 413 and 415 are exports, 414 prints again and
// 416 shows. A range test over 400 to 416 therefore does not single out the print commands.
inline constexpr int kExportMonth = 411;
inline constexpr int kExportYear = 412;
inline constexpr int kExportAll = 413;
inline constexpr int kPrintSyohizei = 414;
inline constexpr int kExportSyohizei = 415;
inline constexpr int kShowSyohizei = 416;

// Help and window commands.
inline constexpr int kHelpIndex = 500;
inline constexpr int kContextHelp = 501;
inline constexpr int kAppAbout = 502;
inline constexpr int kNextPane = 503;
inline constexpr int kPrevPane = 504;

// Help topics with a menu item of their own.
inline constexpr int kTopicOverview = 32779;
// Both topic numbers lie far above the highest command id here, 504, so commands and topics can be
// told apart by value.
inline constexpr int kTopicReadFirst = 32826;

}  // namespace ledgora::command

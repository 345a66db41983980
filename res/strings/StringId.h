// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers of the string table: the texts "s<number>" of the translations
// in res/translations (ankifuda_ja.ts holds the Japanese ones). Messages
// 32000 to 32037 go into message boxes or the card's text area, the
// 3200x/3202x/3203x tooltips name the main window's buttons, 3277x are the
// texts of the context menu's commands, 57344 is the application name and
// 61703 the message of a failed help request.

namespace res::StringId {

inline constexpr int FileNotFound = 32000;
inline constexpr int RedisplayAfterEditing = 32001;
inline constexpr int TipFirst = 32002;
inline constexpr int TipNext = 32003;
inline constexpr int TipPrevious = 32004;
inline constexpr int TipQuit = 32005;
inline constexpr int TipChangeDeck = 32006;
inline constexpr int TipEditDeck = 32007;
inline constexpr int TipRedisplay = 32008;
inline constexpr int TipAddToCheckFile = 32009;
inline constexpr int TipOptions = 32010;
inline constexpr int DeckBroken = 32011;
inline constexpr int TipShowOriginal = 32012;
inline constexpr int AskInternetReady = 32014;
inline constexpr int ShellFailed = 32015;
inline constexpr int TimerUnavailable = 32017;
inline constexpr int EditorNotStarted = 32019;
inline constexpr int EditorNotSet = 32020;
inline constexpr int ConversionDone = 32023;
inline constexpr int FieldsMissing = 32024;
inline constexpr int AskDeleteForever = 32026;
inline constexpr int TipAutoManual = 32027;
inline constexpr int TipAutoShowsOriginal = 32028;
inline constexpr int TipEditFile = 32029;
inline constexpr int TipDeleteFile = 32030;
inline constexpr int TipHelpContents = 32031;
inline constexpr int TipGoToNumber = 32032;
inline constexpr int PathNotConvertible = 32033;
inline constexpr int PathHasSpace = 32034;
inline constexpr int IsShownDeck = 32035;
inline constexpr int OnlyAfterFullPass = 32036;
inline constexpr int NumberOutOfRange = 32037;

// Texts of the context menu's commands, numbered like the commands.
inline constexpr int MenuHelpButtons = 32771;
inline constexpr int MenuHomePage = 32772;
inline constexpr int MenuStartEditor = 32773;
inline constexpr int MenuHelpDataNotes = 32774;
inline constexpr int MenuUncoverNextBlank = 32776;
inline constexpr int MenuStatistics = 32777;
inline constexpr int MenuImport = 32778;
inline constexpr int MenuExport = 32779;
inline constexpr int MenuSpeak = 32780;

// The card's text when a deck holds no item at all.
inline constexpr int DeckHasNoItem = 33000;
// A marked item that did not reach its file; %1 is the file.
inline constexpr int CheckFileNotWritten = 33001;

// The item-number dialog's label, "%1 から %2 までの範囲" (1 and the count).
inline constexpr int ItemNumberRange = 33010;
// A deletion that failed: %1 the file, %2 the reason.
inline constexpr int DeleteFailed = 33011;
// Reasons a file is not deleted, beside what the system answers.
inline constexpr int NoSuchFile = 33012;
inline constexpr int CannotRemoveFolder = 33013;
// What the progress window says while a file is converted.
inline constexpr int Converting = 33014;

// A conversion that failed: %1 the file, %2 the reason.
inline constexpr int ConversionFailed = 33100;
// Reasons a file is not converted, beside what the system answers.
inline constexpr int OutputIsInput = 33101;
inline constexpr int NotARegularFile = 33102;
// A password with a character that code page 932 cannot encode.
inline constexpr int PasswordNotShiftJis = 33103;

// The card's text for a deck larger than its offsets can number (2 GiB).
inline constexpr int DeckTooLarge = 33020;
// The encoding of the shown deck, in the deck path's tooltip.
inline constexpr int EncodingShiftJis = 33021;
inline constexpr int EncodingUtf8 = 33022;
inline constexpr int EncodingUtf8WithMark = 33023;
inline constexpr int EncodingMixed = 33024;
// Said once for a deck with lines valid in neither encoding.
inline constexpr int UndecodableLines = 33025;

// Titles and filters of the file dialogs, and the help window's own texts.
inline constexpr int DeckFileTitle = 33040;
inline constexpr int TextFilesFilter = 33041;
inline constexpr int CheckFilesFilter = 33042;
inline constexpr int AllFilesFilter = 33043;
inline constexpr int DeleteFileTitle = 33044;
inline constexpr int ProgramFilesFilter = 33045;
inline constexpr int EditFileTitle = 33046;
inline constexpr int EditorsFilter = 33047;
inline constexpr int ChangeEditorTitle = 33048;
inline constexpr int ConvertFileTitle = 33049;
inline constexpr int ArchivesFilter = 33050;
inline constexpr int HelpFileMissing = 33051;
inline constexpr int HelpTitle = 33052;

// A later start whose running copy does not answer.
inline constexpr int RunningCopyDoesNotAnswer = 33200;
// The card's text for a deck whose reading would wait for data to arrive.
inline constexpr int DeckWouldWait = 33201;
// The study record: the statistics window and the export of the review log.
inline constexpr int StatisticsTitle = 34500;
inline constexpr int ReviewsPerDay = 34501;
inline constexpr int LastMonth = 34502; // the 30 days up to today
inline constexpr int LastYear = 34503;
inline constexpr int Again = 34504;
inline constexpr int Good = 34505;
inline constexpr int DueForecast = 34506;
inline constexpr int Due = 34507;
inline constexpr int StudyDays = 34508;
inline constexpr int RetentionPerMonth = 34509;
inline constexpr int Retention = 34510;
inline constexpr int Today = 34511;
inline constexpr int ExportReviewLog = 34512;
inline constexpr int Close = 34513;
// The line above the pictures: today's figures (%1 reviews, %2 of them
// again, %3 due), or why there are none.
inline constexpr int TodaySummary = 34514;
inline constexpr int NoReviewsYet = 34515;
inline constexpr int NoReviewStore = 34516;
inline constexpr int ReviewStoreUnreadable = 34517; // %1 the file, %2 the reason
// The streak below the calendar (%1 days), and the days studied.
inline constexpr int StreakWithToday = 34518;
inline constexpr int StreakUpToYesterday = 34519;
inline constexpr int NoStreak = 34520;
inline constexpr int DaysStudied = 34521;
// Tooltips: %1 a date, then its figures.
inline constexpr int DayReviewsTip = 34522;
inline constexpr int DayAgainGoodTip = 34523;
inline constexpr int DayDueTip = 34524;
inline constexpr int MonthRetentionTip = 34525; // %2 reviews, %3 of them good
// The export: its file dialog, what became of it (%1 the count or the file).
inline constexpr int ExportTitle = 34526;
inline constexpr int CsvFilesFilter = 34527;
inline constexpr int Exported = 34528;     // %1 reviews, %2 the file
inline constexpr int ExportFailed = 34529; // %1 the file, %2 the reason
// The window's module cannot be loaded: %1 the file, %2 the reason; one
// reason of our own.
inline constexpr int StatisticsUnavailable = 34530;
inline constexpr int ModuleOfAnotherVersion = 34533;
// The ends of the calendar's scale of shades.
inline constexpr int FewReviews = 34531;
inline constexpr int ManyReviews = 34532;
// The decks reviewed, each with its items due today.
inline constexpr int DecksReviewed = 34534;
inline constexpr int DueTodayColumn = 34535;
// The export running behind the window (%1 reviews written so far), its
// cancel, and a cancelled export (%1 the file).
inline constexpr int Exporting = 34536;
inline constexpr int CancelExport = 34537;
inline constexpr int ExportCancelled = 34538;
// Readings above the kanji cannot be shown: %1 the packages to install;
// the dictionary refused, %1 the reason.
inline constexpr int ReadingsNeedPackages = 35000;
inline constexpr int ReadingsDictionaryUnusable = 35001;
// What is wrong with the dictionary, for ReadingsDictionaryUnusable's %1:
// %1 the file (the dictionary's folder for the trial); %2 its size and %3
// the size its header declares; %2 the encoding it is in.
inline constexpr int DictionaryPartMissing = 35002;
inline constexpr int DictionaryTruncated = 35003;
inline constexpr int DictionaryWrongEncoding = 35004;
inline constexpr int DictionaryDamaged = 35005;
inline constexpr int DictionaryTrialFailed = 35006;
// What a screen reader reads for a hidden word of the card.
inline constexpr int HiddenWord = 35100;
// The display-mode picture, in words: its tooltip and its name.
inline constexpr int ManualDisplayIndicator = 35101;
inline constexpr int AutomaticDisplayIndicator = 35102;
// Speech: %1 the packages to install; a sound that could not be made, %1
// the engine's words; the card's tooltip naming the speech key.
inline constexpr int SpeechNeedsPackages = 35200;
inline constexpr int SpeechFailed = 35201;
inline constexpr int TipSpeak = 35202;
// The review store that cannot be used, and what becomes of reviews it
// cannot take: %1 the file, %2 one of the reasons after it
// (ReviewStoreOther: %1 what the database said).
inline constexpr int ReviewStoreUnusable = 34000;
inline constexpr int ReviewStoreCannotWrite = 34001;
inline constexpr int ReviewStoreDamaged = 34002;
inline constexpr int ReviewStoreBusy = 34003;
inline constexpr int ReviewStoreDiskFull = 34004;
inline constexpr int ReviewStoreNewer = 34005;
inline constexpr int ReviewStoreOther = 34006;
inline constexpr int ReviewStoreReplaced = 34007;
// The item number's tooltip with items due first: %1 items due today.
inline constexpr int DueToday = 34010;
// What stands in the number's place while an item due for review is shown.
inline constexpr int DueItemNumber = 34011;
// Told once, the first time items due come first.
inline constexpr int DueFirstIntroduced = 34012;
// Under the deck's path while items due come first: %1 items due today.
inline constexpr int DueCountInPath = 34013;
// Told once a run, as the last item due today is passed.
inline constexpr int DueItemsDone = 34014;
// A button's tooltip with its key: %1 the tooltip, %2 the key.
inline constexpr int TipWithKey = 34015;
// Added to the tooltip of the check-file button: what marking means for a review.
inline constexpr int TipMarkedForgotten = 34016;
// A list of the scheduler's weights that is refused: %1 how many numbers it
// has; %1 the place of a number and %2 the number, with %3 .. %4 its range.
inline constexpr int WeightsCount = 34020;
inline constexpr int WeightNotANumber = 34021;
inline constexpr int WeightOutOfRange = 34022;
// What the empty field of the weights says.
inline constexpr int WeightsPlaceholder = 34023;
// The sync folder: what its empty field says; a folder or log that cannot be
// used (%1 the folder or file, %2 the reason); lines of a log whose check
// failed, and lines of a kind a later version writes (%1 how many, %2 the
// file).
inline constexpr int SyncFolderPlaceholder = 34040;
inline constexpr int SyncFolderUnusable = 34041;
inline constexpr int SyncLogUnusable = 34042;
inline constexpr int SyncLinesDamaged = 34043;
// The title of the sync folder's chooser.
inline constexpr int ChooseSyncFolder = 34044;
inline constexpr int SyncLinesUnknown = 34045;

// Imports of other programs' packages and tab-separated files: the
// summary, what was left out, why an import failed (%1 the file, %2 one of
// the reasons after it), and the progress.
inline constexpr int ImportDone = 36000; // %1 the file, %2 notes, %3 lines, %4 decks, %5 reviews
inline constexpr int ImportDeckWritten = 36001;       // %1 a deck written
inline constexpr int ImportMediaLeftOut = 36002;      // %1 sounds, %2 images
inline constexpr int ImportLineTooLong = 36003;       // %1 the deck, %2 the note, %3 the line
inline constexpr int ImportLineNothingHidden = 36004; // %1 the deck, %2 the note, %3 the line
inline constexpr int ImportFailed = 36005;            // %1 the file, %2 the reason
inline constexpr int Importing = 36006;               // %1 how far, in percent
inline constexpr int NotAPackage = 36010;
inline constexpr int PackageTooManyMembers = 36011;
inline constexpr int PackageEncrypted = 36012;
inline constexpr int PackageTooLarge = 36013;
inline constexpr int PackageMemberDamaged = 36014;
inline constexpr int PackageNoCollection = 36015;
inline constexpr int PackageUnknownVersion = 36016;
inline constexpr int CollectionDamaged = 36017;       // %1 what the database said
inline constexpr int CollectionUnknownSchema = 36018; // %1 the schema
inline constexpr int CollectionNoFields = 36019;      // %1 the note type
inline constexpr int CollectionTooManyNotes = 36020;  // %1 notes, %2 the bound
inline constexpr int NothingToImport = 36021;
inline constexpr int DeckNotWritten = 36022;    // %1 the file and the reason
inline constexpr int ReviewsNotWritten = 36023; // %1 the reason
inline constexpr int FileNotReadable = 36024;   // %1 the reason
// The card window's import and export: its file dialogs, what became of an
// export.
inline constexpr int ImportTitle = 36030;
inline constexpr int ImportFolderTitle = 36031;
inline constexpr int ImportFilesFilter = 36032;
inline constexpr int ExportPackageTitle = 36033;
inline constexpr int PackageFilter = 36034;
inline constexpr int PackageExported = 36035;     // %1 lines, %2 reviews, %3 the file
inline constexpr int PackageExportFailed = 36036; // %1 the file, %2 the reason

inline constexpr int AppName = 57344;
inline constexpr int HelpFailed = 61703;

} // namespace res::StringId

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name></name>
    <message id="s32000">
        <source>ファイルが見つかりません。表示するファイルを設定して下さい。</source>
        <extracomment>Stands in the card instead of an item when the deck file is missing.</extracomment>
        <translation>File not found. Choose the file to show.</translation>
    </message>
    <message id="s32001">
        <source>編集後に再表示させて下さい。</source>
        <extracomment>Stands in the card while the deck is being edited in another program.</extracomment>
        <translation>Show the file again after editing it.</translation>
    </message>
    <message id="s32002">
        <source>先頭項目の表示</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>Show the first item</translation>
    </message>
    <message id="s32003">
        <source>次の項目の表示</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>Show the next item</translation>
    </message>
    <message id="s32004">
        <source>前の項目の表示</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>Show the previous item</translation>
    </message>
    <message id="s32005">
        <source>終了する</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>Quit</translation>
    </message>
    <message id="s32006">
        <source>表示ファイルの変更</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>Change the deck</translation>
    </message>
    <message id="s32007">
        <source>表示ファイルの編集</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>Edit the deck</translation>
    </message>
    <message id="s32008">
        <source>編集後ファイルの再表示</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>Show the deck again after editing</translation>
    </message>
    <message id="s32009">
        <source>表示項目をチェックファイルに追加</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>Add the shown item to the check file</translation>
    </message>
    <message id="s32010">
        <source>オプションの設定</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>Options</translation>
    </message>
    <message id="s32011">
        <source>ファイルが壊れているか、または不適切な操作をしました。終了しますから再起動して下さい。</source>
        <extracomment>Message box; the program ends after it.</extracomment>
        <translation>The file is damaged, or an operation went wrong. The program ends now; please start it again.</translation>
    </message>
    <message id="s32012">
        <source>原文を表示する</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>Show the original text</translation>
    </message>
    <message id="s32014">
        <source>インターネット接続環境は整っていますか。モデムの電源は入っていますか。

動作確認をしたのは Internet Explorer です。</source>
        <extracomment>Message box before the maker&apos;s home page is opened in the browser.</extracomment>
        <translation>Is your Internet connection ready? Is your modem switched on?

This was tried with Internet Explorer.</translation>
    </message>
    <message id="s32015">
        <source>シェルを実行することができません。ファイルの関連付けが正しく設定されているか確認して下さい。

または、マウスの右クリックのメニューでテキストを編集して下さい。</source>
        <extracomment>Message box.</extracomment>
        <translation>The shell cannot open the file. Check that its file type is associated with a program.

Or edit the text with the menu of the right mouse button.</translation>
    </message>
    <message id="s32017">
        <source>他のアプリケーションを終了させて実行して下さい。</source>
        <extracomment>Message box when automatic display cannot start its timer; the program ends after it.</extracomment>
        <translation>Close other applications and try again.</translation>
    </message>
    <message id="s32019">
        <source>指定のエディタを起動することができません。</source>
        <extracomment>Message box.</extracomment>
        <translation>The editor given in the options cannot be started.</translation>
    </message>
    <message id="s32020">
        <source>オプションの設定でエディタを設定して下さい。</source>
        <extracomment>Message box.</extracomment>
        <translation>Set an editor in the options.</translation>
    </message>
    <message id="s32023">
        <source>処理が終了しました。</source>
        <extracomment>Message box.</extracomment>
        <translation>Done.</translation>
    </message>
    <message id="s32024">
        <source>必要事項が入力されていません。</source>
        <extracomment>Message box.</extracomment>
        <translation>Some required fields are empty.</translation>
    </message>
    <message id="s32026">
        <source>これで削除すると復活させることはできません。</source>
        <extracomment>Message box before a file is deleted.</extracomment>
        <translation>A file deleted here cannot be brought back.</translation>
    </message>
    <message id="s32027">
        <source>自動手動の切替</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>Switch between automatic and manual display</translation>
    </message>
    <message id="s32028">
        <source>自動表示時に原文も表示</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>Also show the original text in automatic display</translation>
    </message>
    <message id="s32029">
        <source>一般的にファイル編集</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>Edit any file</translation>
    </message>
    <message id="s32030">
        <source>ファイルの削除</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>Delete a file</translation>
    </message>
    <message id="s32031">
        <source>ヘルプの目次</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>Help contents</translation>
    </message>
    <message id="s32032">
        <source>項目番号指定</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>Go to an item by its number</translation>
    </message>
    <message id="s32033">
        <source>ファイルのパス名が不適当です。このファイルは変換できません。</source>
        <extracomment>Message box.</extracomment>
        <translation>The file&apos;s path is not suitable. This file cannot be converted.</translation>
    </message>
    <message id="s32034">
        <source>ファイル名にスペースが入っています。別のファイルを選択して下さい。</source>
        <extracomment>Message box.</extracomment>
        <translation>The file name contains a space. Choose another file.</translation>
    </message>
    <message id="s32035">
        <source>これは現在表示しているファイルです。</source>
        <extracomment>Message box.</extracomment>
        <translation>This is the file shown now.</translation>
    </message>
    <message id="s32036">
        <source>項目を全部表示させたときだけ有効です。</source>
        <extracomment>Message box.</extracomment>
        <translation>Only available once every item has been shown.</translation>
    </message>
    <message id="s32037">
        <source>番号が不適当です。</source>
        <extracomment>Message box.</extracomment>
        <translation>That number is not valid.</translation>
    </message>
    <message id="s32771">
        <source>画面上のボタンの説明</source>
        <extracomment>A command of the card&apos;s right-click menu.</extracomment>
        <translation>The buttons of the window</translation>
    </message>
    <message id="s32772">
        <source>青柳庵ホームページへ</source>
        <extracomment>A command of the card&apos;s right-click menu.</extracomment>
        <translation>To the Aoyagi-an home page</translation>
    </message>
    <message id="s32773">
        <source>エディタの起動</source>
        <extracomment>A command of the card&apos;s right-click menu.</extracomment>
        <translation>Start the editor</translation>
    </message>
    <message id="s32774">
        <source>データ作成上の留意点</source>
        <extracomment>A command of the card&apos;s right-click menu.</extracomment>
        <translation>Notes on writing decks</translation>
    </message>
    <message id="s32776">
        <source>次の空欄を表示	.</source>
        <extracomment>A command of the card&apos;s right-click menu. After the tab comes its key, which stays &quot;.&quot;.</extracomment>
        <translation>Uncover the next blank	.</translation>
    </message>
    <message id="s32777">
        <source>学習の記録...	S</source>
        <translation>Study record...	S</translation>
    </message>
    <message id="s33000">
        <source>このファイルには表示できる項目がありません。

項目は一行にひとつ書きます。空行と、空白・タブ・セミコロンで始まる行は読み飛ばされます。</source>
        <extracomment>Stands in the card when the deck holds no item at all.</extracomment>
        <translation>This file holds no item to show.

Write one item a line. Empty lines and lines that begin with a space, a tab or a semicolon are skipped.</translation>
    </message>
    <message id="s33001">
        <source>表示項目を次のファイルに書き込めませんでした。

%1

フォルダに書き込めるか、ディスクに空きがあるか確認して下さい。</source>
        <extracomment>Message box. %1: the path of the check file.</extracomment>
        <translation>The shown item could not be written to this file:

%1

Check that the folder can be written to and that the disk has room.</translation>
    </message>
    <message id="s33010">
        <source>%1 から %2 までの範囲</source>
        <extracomment>Label of the go-to-item window. %1: the first item number (1), %2: the last one.</extracomment>
        <translation>%1 to %2</translation>
    </message>
    <message id="s33011">
        <source>ファイルを削除できませんでした。

%1

%2</source>
        <extracomment>Message box. %1: the path of the file; %2: why (one of the next two texts, or the system&apos;s own words).</extracomment>
        <translation>The file could not be deleted.

%1

%2</translation>
    </message>
    <message id="s33012">
        <source>ファイルが見つかりません。</source>
        <extracomment>Why a file was not deleted: %2 of the text before.</extracomment>
        <translation>File not found.</translation>
    </message>
    <message id="s33013">
        <source>フォルダは削除できません。</source>
        <extracomment>Why a file was not deleted: %2 of the text before.</extracomment>
        <translation>A folder cannot be deleted.</translation>
    </message>
    <message id="s33014">
        <source>ファイルを変換しています...</source>
        <extracomment>The progress window while a file is converted.</extracomment>
        <translation>Converting the file...</translation>
    </message>
    <message id="s33020">
        <source>ファイルが大きすぎます。2 GB (2147483647 バイト) を超えるファイルは表示できません。

ファイルを分けて下さい。</source>
        <extracomment>Stands in the card for a deck over 2 GiB.</extracomment>
        <translation>The file is too large. Files over 2 GB (2147483647 bytes) cannot be shown.

Split the file.</translation>
    </message>
    <message id="s33021">
        <source>文字コード: Shift-JIS</source>
        <extracomment>Tooltip of the deck&apos;s path: the encoding the deck was read in.</extracomment>
        <translation>Encoding: Shift-JIS</translation>
    </message>
    <message id="s33022">
        <source>文字コード: UTF-8</source>
        <extracomment>Tooltip of the deck&apos;s path: the encoding the deck was read in.</extracomment>
        <translation>Encoding: UTF-8</translation>
    </message>
    <message id="s33023">
        <source>文字コード: UTF-8 (BOM 付き)</source>
        <extracomment>Tooltip of the deck&apos;s path: the encoding the deck was read in.</extracomment>
        <translation>Encoding: UTF-8 (with BOM)</translation>
    </message>
    <message id="s33024">
        <source>文字コード: Shift-JIS と UTF-8 (行ごとに判別)</source>
        <extracomment>Tooltip of the deck&apos;s path: the encoding the deck was read in.</extracomment>
        <translation>Encoding: Shift-JIS and UTF-8 (decided line by line)</translation>
    </message>
    <message id="s33025">
        <source>Shift-JIS としても UTF-8 としても読めない行があります。読めないバイトは � で表示します。</source>
        <extracomment>Message box, once for a deck.</extracomment>
        <translation>Some lines are neither Shift-JIS nor UTF-8. Bytes that cannot be read are shown as �.</translation>
    </message>
    <message id="s33040">
        <source>アンキフダ用ファイル</source>
        <extracomment>Title of a file dialog.</extracomment>
        <translation>Deck for Ankifuda</translation>
    </message>
    <message id="s33041">
        <source>テキストファイル (*.TXT,*.HPS)</source>
        <extracomment>A filter of a file dialog: the patterns in parentheses stay as they are.</extracomment>
        <translation>Text files (*.TXT,*.HPS)</translation>
    </message>
    <message id="s33042">
        <source>チェックファイル (CK*.TXT,CK*.HPS)</source>
        <extracomment>A filter of a file dialog: the patterns in parentheses stay as they are.</extracomment>
        <translation>Check files (CK*.TXT,CK*.HPS)</translation>
    </message>
    <message id="s33043">
        <source>すべてのファイル (*.*)</source>
        <extracomment>A filter of a file dialog: the patterns in parentheses stay as they are.</extracomment>
        <translation>All files (*.*)</translation>
    </message>
    <message id="s33044">
        <source>削除するファイル</source>
        <extracomment>Title of a file dialog.</extracomment>
        <translation>File to Delete</translation>
    </message>
    <message id="s33045">
        <source>アンキフダ (*.TXT,*.HPS,*.AKF)</source>
        <extracomment>A filter of a file dialog: the patterns in parentheses stay as they are.</extracomment>
        <translation>Ankifuda files (*.TXT,*.HPS,*.AKF)</translation>
    </message>
    <message id="s33046">
        <source>編集するファイル</source>
        <extracomment>Title of a file dialog.</extracomment>
        <translation>File to Edit</translation>
    </message>
    <message id="s33047">
        <source>エディタ (*.EXE)</source>
        <extracomment>A filter of a file dialog: the patterns in parentheses stay as they are.</extracomment>
        <translation>Editors (*.EXE)</translation>
    </message>
    <message id="s33048">
        <source>変更するエディタ</source>
        <extracomment>Title of a file dialog.</extracomment>
        <translation>Choose an Editor</translation>
    </message>
    <message id="s33049">
        <source>ファイル変換</source>
        <extracomment>Title of a file dialog.</extracomment>
        <translation>File to Convert</translation>
    </message>
    <message id="s33050">
        <source>ファイル (*.AKF,*.LZH)</source>
        <extracomment>A filter of a file dialog: the patterns in parentheses stay as they are.</extracomment>
        <translation>Files (*.AKF,*.LZH)</translation>
    </message>
    <message id="s33051">
        <source>ヘルプファイルが見つかりません。</source>
        <extracomment>The help window, when its file is missing; the file&apos;s path follows on the next line.</extracomment>
        <translation>The help file was not found.</translation>
    </message>
    <message id="s33052">
        <source>ヘルプ</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>Help</translation>
    </message>
    <message id="s33100">
        <source>ファイルを変換できませんでした。

%1

%2</source>
        <translation>The file could not be converted.

%1

%2</translation>
    </message>
    <message id="s33101">
        <source>変換するファイルそのものです。書き込むと元のファイルが失われます。</source>
        <translation>This is the file being converted itself; writing it would lose that file.</translation>
    </message>
    <message id="s33102">
        <source>通常のファイルではありません。</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message id="s33103">
        <source>パスワードに Shift-JIS で表せない文字が入っています。日本語と英数字など、Shift-JIS の文字だけで入力して下さい。</source>
        <translation>The password contains a character that Shift-JIS cannot represent. Use only Shift-JIS characters, such as Japanese, English letters and digits.</translation>
    </message>
    <message id="s33200">
        <source>アンキフダはすでに起動していますが、応答がありません。

起動中のアンキフダを終了してから (反応しない場合はシステムモニターなどで)、もう一度起動して下さい。</source>
        <translation>Ankifuda is already running, but it does not answer.

End the running Ankifuda (with the system monitor, if it does not react), then start it again.</translation>
    </message>
    <message id="s33201">
        <source>このファイルは、読み込もうとするとデータが来るまで待たされるため、表示できません。テキストファイルではなく、装置やシステムの窓口です。

表示するファイルを設定して下さい。</source>
        <translation>This file cannot be shown: reading it waits for data to arrive. It is not a text file but a device or a window onto the system.

Choose the file to show.</translation>
    </message>
    <message id="s34000">
        <source>復習の記録に次のファイルを使えません。

%1

%2

学習はこのまま、いつもの順で続けられます。記録できない復習は覚えておき、ファイルに書き込めるようになりしだい記録します（最後に試すのはアンキフダの終了時です）。</source>
        <translation>The review record cannot be kept in this file:

%1

%2

You can go on studying in the usual order. Reviews that cannot be recorded are kept and recorded as soon as the file can be written again (tried a last time when Ankifuda ends).</translation>
    </message>
    <message id="s34001">
        <source>フォルダまたはファイルに書き込めません。</source>
        <translation>The folder or the file cannot be written to.</translation>
    </message>
    <message id="s34002">
        <source>ファイルが壊れているか、復習の記録のファイルではありません。このファイルを別の場所に移すか名前を変えると、新しい記録が始まります。</source>
        <translation>The file is damaged, or it is not a review record. Move or rename it, and a new record begins.</translation>
    </message>
    <message id="s34003">
        <source>ほかのプログラムがこのファイルを使っています。</source>
        <translation>Another program is using the file.</translation>
    </message>
    <message id="s34004">
        <source>ディスクに空きがありません。</source>
        <translation>The disk is full.</translation>
    </message>
    <message id="s34005">
        <source>このファイルは新しい版のアンキフダで作られたため、この版では使えません。</source>
        <translation>The file was made by a newer version of Ankifuda and cannot be used by this one.</translation>
    </message>
    <message id="s34006">
        <source>データベースの応答: %1</source>
        <translation>The database says: %1</translation>
    </message>
    <message id="s34007">
        <source>実行中に、ファイルが別のものに置き換えられたか、上書きされたか、削除されました。</source>
        <translation>The file was replaced, written over or deleted while the program was running.</translation>
    </message>
    <message id="s34010">
        <source>今日の復習: あと %1 項目</source>
        <translation>Due for review today: %1 items</translation>
    </message>
    <message id="s34011">
        <source> 復習 </source>
        <translation> Due </translation>
    </message>
    <message id="s34012">
        <source>復習の時期が来た項目を先に表示します。やめるには、オプションの設定の学習オプションで「復習の時期が来た項目を先に表示する」を外して下さい。</source>
        <translation>Items due for review today come first. To turn this off, clear "Show items due for review first" in the study options (Options).</translation>
    </message>
    <message id="s34013">
        <source>今日の復習 %1</source>
        <translation>Due today: %1</translation>
    </message>
    <message id="s34014">
        <source>今日の復習は終わりました。ここからはいつもの順に表示します。</source>
        <translation>Today's reviews are done. The deck goes on in its usual order.</translation>
    </message>
    <message id="s34015">
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="s34016">
        <source>復習では「忘れた」の印になります。Ctrl+Z で取り消せます。</source>
        <translation>For the review it also means "forgotten". Ctrl+Z takes the review back.</translation>
    </message>
    <message id="s34020">
        <source>パラメータは 21 個の数をコンマで区切って入力して下さい（今は %1 個です）。空欄にすると標準の値を使います。</source>
        <translation>Enter the parameters as 21 numbers separated by commas (there are %1 now). Leave the field empty to use the standard values.</translation>
    </message>
    <message id="s34021">
        <source>パラメータの %1 番目「%2」は数ではありません。小数点には「.」を使います。</source>
        <translation>Parameter %1, &quot;%2&quot;, is not a number. Use &quot;.&quot; as the decimal point.</translation>
    </message>
    <message id="s34022">
        <source>パラメータの %1 番目 %2 は、%3 から %4 までの数にして下さい。</source>
        <translation>Parameter %1, %2, must be a number from %3 to %4.</translation>
    </message>
    <message id="s34023">
        <source>空欄: 標準の値 (FSRS-6)</source>
        <translation>Empty: standard values (FSRS-6)</translation>
    </message>
    <message id="s34040">
        <source>空欄: 同期しない</source>
        <translation>Empty: no sync</translation>
    </message>
    <message id="s34041">
        <source>同期フォルダ %1 を使えません: %2
復習はこのコンピュータに記録され続けます。</source>
        <translation>The sync folder %1 cannot be used: %2
Reviews are still recorded on this computer.</translation>
    </message>
    <message id="s34042">
        <source>復習ログ %1 を使えません: %2</source>
        <translation>The review log %1 cannot be used: %2</translation>
    </message>
    <message id="s34043">
        <source>復習ログ %2 の %1 行は壊れているので読みませんでした。</source>
        <translation>%1 lines of the review log %2 are damaged and were skipped.</translation>
    </message>
    <message id="s34044">
        <source>同期フォルダの選択</source>
        <translation>Choose the sync folder</translation>
    </message>
    <message id="s34045">
        <source>復習ログ %2 の %1 行は、新しい版のプログラムが書いた種類の行なので読みませんでした。</source>
        <translation>%1 lines of the review log %2 are of a kind a newer version of the program writes and were skipped.</translation>
    </message>
    <message id="s34500">
        <source>学習の記録</source>
        <translation>Study Record</translation>
    </message>
    <message id="s34501">
        <source>1日ごとの復習</source>
        <translation>Reviews per day</translation>
    </message>
    <message id="s34502">
        <source>30日</source>
        <translation>30 days</translation>
    </message>
    <message id="s34503">
        <source>1年</source>
        <translation>1 year</translation>
    </message>
    <message id="s34504">
        <source>忘れた</source>
        <translation>Again</translation>
    </message>
    <message id="s34505">
        <source>覚えていた</source>
        <translation>Good</translation>
    </message>
    <message id="s34506">
        <source>これから30日の復習予定</source>
        <translation>Due in the next 30 days</translation>
    </message>
    <message id="s34507">
        <source>復習予定</source>
        <translation>Due</translation>
    </message>
    <message id="s34508">
        <source>学習した日（この1年）</source>
        <translation>Study days (past year)</translation>
    </message>
    <message id="s34509">
        <source>月ごとの定着率（初めての復習を除く）</source>
        <translation>Retention per month (first reviews left out)</translation>
    </message>
    <message id="s34510">
        <source>定着率</source>
        <translation>Retention</translation>
    </message>
    <message id="s34511">
        <source>今日</source>
        <translation>Today</translation>
    </message>
    <message id="s34512">
        <source>CSV に書き出す...</source>
        <translation>Export CSV...</translation>
    </message>
    <message id="s34513">
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message id="s34514">
        <source>今日の復習 %1 件（うち忘れた %2 件）。今日が期限の項目 %3 件。</source>
        <translation>Today: %1 reviews, %2 of them forgotten. Due today: %3 items.</translation>
    </message>
    <message id="s34515">
        <source>まだ復習の記録がありません。隠した部分を表示してから次の項目へ進むと、その項目の復習として記録されます。</source>
        <translation>No reviews yet. Uncover an item&apos;s hidden words and move on: that is recorded as a review of the item.</translation>
    </message>
    <message id="s34516">
        <source>学習の記録のデータベースが開かれていないため、記録を表示できません。</source>
        <translation>The database of the study record is not open, so there is nothing to show.</translation>
    </message>
    <message id="s34517">
        <source>学習の記録を読めませんでした。
%1
%2</source>
        <translation>The study record could not be read.
%1
%2</translation>
    </message>
    <message id="s34518">
        <source>連続学習 %1 日（今日を含む）</source>
        <translation>Days in a row: %1, today included</translation>
    </message>
    <message id="s34519">
        <source>連続学習 %1 日（昨日まで。今日はまだ学習していません）</source>
        <translation>Days in a row: %1, up to yesterday (nothing yet today)</translation>
    </message>
    <message id="s34520">
        <source>連続学習はありません（今日も昨日も学習していません）</source>
        <translation>No days in a row: nothing studied today or yesterday</translation>
    </message>
    <message id="s34521">
        <source>この1年で学習した日 %1 日</source>
        <translation>Days studied in the past year: %1</translation>
    </message>
    <message id="s34522">
        <source>%1: %2 件</source>
        <translation>%1: %2 reviews</translation>
    </message>
    <message id="s34523">
        <source>%1: 忘れた %2 件、覚えていた %3 件</source>
        <translation>%1: %2 again, %3 good</translation>
    </message>
    <message id="s34524">
        <source>%1: %2 件が期限</source>
        <translation>%1: %2 items due</translation>
    </message>
    <message id="s34525">
        <source>%1: %2 件中 %3 件を覚えていた</source>
        <translation>%1: %3 of %2 remembered</translation>
    </message>
    <message id="s34526">
        <source>復習の記録の書き出し</source>
        <translation>Export the Review Log</translation>
    </message>
    <message id="s34527">
        <source>CSV ファイル (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message id="s34528">
        <source>%1 件の復習を書き出しました: %2</source>
        <translation>Exported %1 reviews to %2</translation>
    </message>
    <message id="s34529">
        <source>復習の記録を書き出せませんでした。

%1

%2</source>
        <translation>The review log could not be exported.

%1

%2</translation>
    </message>
    <message id="s34530">
        <source>学習の記録の画面を開けません。

%1

%2</source>
        <translation>The study record window cannot be opened.

%1

%2</translation>
    </message>
    <message id="s34531">
        <source>少</source>
        <translation>Less</translation>
    </message>
    <message id="s34532">
        <source>多</source>
        <translation>More</translation>
    </message>
    <message id="s34533">
        <source>このプログラムとは別の版のファイルです。</source>
        <translation>The file belongs to another version of the program.</translation>
    </message>
    <message id="s34534">
        <source>復習したデッキ</source>
        <translation>Decks reviewed</translation>
    </message>
    <message id="s34535">
        <source>今日が期限</source>
        <translation>Due today</translation>
    </message>
    <message id="s34536">
        <source>書き出しています… %1 件</source>
        <translation>Exporting… %1 reviews</translation>
    </message>
    <message id="s34537">
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message id="s34538">
        <source>書き出しを中止しました。%1 は元のままです。</source>
        <translation>Export cancelled; %1 is as it was.</translation>
    </message>
    <message id="s35000">
        <source>読み仮名を表示するには、パッケージ %1 が必要です（sudo apt install %1）。このまま読み仮名なしで表示します。</source>
        <translation>Readings need the package %1 (sudo apt install %1). The cards are shown without readings.</translation>
    </message>
    <message id="s35001">
        <source>読み仮名の辞書を読み込めませんでした。
%1
このまま読み仮名なしで表示します。</source>
        <translation>The dictionary of readings could not be loaded.
%1
The cards are shown without readings.</translation>
    </message>
    <message id="s35002">
        <source>%1 がありません。</source>
        <translation>%1 is missing.</translation>
    </message>
    <message id="s35003">
        <source>%1 が途中で切れています（%2 バイト、ヘッダーによれば %3 バイト）。</source>
        <translation>%1 is truncated: it has %2 bytes where its header declares %3.</translation>
    </message>
    <message id="s35004">
        <source>%1 の文字コードが %2 です。読み仮名には UTF-8 の辞書が必要です。</source>
        <translation>%1 is in the encoding %2; readings need a dictionary in UTF-8.</translation>
    </message>
    <message id="s35005">
        <source>%1 が壊れています（ヘッダーが辞書のものではありません）。</source>
        <translation>%1 is damaged: its header describes no dictionary.</translation>
    </message>
    <message id="s35006">
        <source>%1 の辞書が壊れています（試しの解析に失敗しました）。</source>
        <translation>The dictionary in %1 is damaged: a trial analysis with it failed.</translation>
    </message>
    <message id="s35100">
        <source>伏せ字</source>
        <extracomment>What a screen reader reads in place of a hidden word of the card.</extracomment>
        <translation>hidden</translation>
    </message>
    <message id="s35101">
        <source>手動表示（J で自動表示を始めます）</source>
        <extracomment>The display-mode picture while the cards turn by hand: its tooltip; J is the key of automatic display.</extracomment>
        <translation>Manual display (J starts automatic display)</translation>
    </message>
    <message id="s35102">
        <source>自動表示中（J で止めます）</source>
        <extracomment>The display-mode picture while the cards turn by themselves: its tooltip; J stops them.</extracomment>
        <translation>Automatic display (J stops it)</translation>
    </message>
    <message id="s57344">
        <source>ZA zuv Ozorede</source>
        <extracomment>The program&apos;s name: the title of its message boxes and the name of its settings. Keep it exactly as it is.</extracomment>
        <translation>ZA zuv Ozorede</translation>
    </message>
    <message id="s61703">
        <source>ﾍﾙﾌﾟの起動に失敗しました。</source>
        <extracomment>Message box when the help cannot be shown.</extracomment>
        <translation>Help could not be started.</translation>
    </message>
    <message id="c102_5f1efbe4">
        <source>アンキフダ</source>
        <extracomment>Caption in the card window.</extracomment>
        <translation>Ankifuda</translation>
    </message>
    <message id="c100_5b717728">
        <source>オプション</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>Options</translation>
    </message>
    <message id="c100_a91dccd6">
        <source>学習...</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>Study...</translation>
    </message>
    <message id="c100_558ec3fc">
        <source>表示パターン</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>Display</translation>
    </message>
    <message id="c100_cefea366">
        <source>指定部分にマスクをかける</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>Mask bracketed words</translation>
    </message>
    <message id="c100_25396982">
        <source>テキストをそのまま表示する</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>Show the text as it is</translation>
    </message>
    <message id="c100_2df737b5">
        <source>前回終了時の項目から表示する</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>Resume at the last item shown</translation>
    </message>
    <message id="c100_db22cef4">
        <source>範囲指定記号</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>Brackets</translation>
    </message>
    <message id="c100_9bdc6788">
        <source>マスク記号</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>Mask symbol</translation>
    </message>
    <message id="c100_29855de6">
        <source>自動表示間隔</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>Interval</translation>
    </message>
    <message id="c100_3bbcab1b">
        <source>１秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>1 s</translation>
    </message>
    <message id="c100_b3bda0a6">
        <source>２秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>2 s</translation>
    </message>
    <message id="c100_f3e794d8">
        <source>３秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>3 s</translation>
    </message>
    <message id="c100_315fb27f">
        <source>４秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>4 s</translation>
    </message>
    <message id="c100_fb5fe266">
        <source>５秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>5 s</translation>
    </message>
    <message id="c100_3c46c0c6">
        <source>６秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>6 s</translation>
    </message>
    <message id="c100_a7bcf76c">
        <source>７秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>7 s</translation>
    </message>
    <message id="c100_7334424a">
        <source>８秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>8 s</translation>
    </message>
    <message id="c100_c1cfe418">
        <source>９秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>9 s</translation>
    </message>
    <message id="c100_08239027">
        <source>１０秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>10 s</translation>
    </message>
    <message id="c100_ce6ed0e8">
        <source>エディタ</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>Editor</translation>
    </message>
    <message id="c100_856252cf">
        <source>変更</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>Change...</translation>
    </message>
    <message id="c100_798015f9">
        <source>チェックファイルの拡張子</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>Extension of check files</translation>
    </message>
    <message id="c100_e3b5602f">
        <source>範囲指定記号を削除したファイルも作る</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>Also write it without brackets</translation>
    </message>
    <message id="c100_eb16d392">
        <source>ﾍﾙﾌﾟ</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>Help</translation>
    </message>
    <message id="c100_cf417ec9">
        <source>ﾊﾞｰｼﾞｮﾝ</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>Version</translation>
    </message>
    <message id="c100_3c7352f3">
        <source>ｷｬﾝｾﾙ</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>Cancel</translation>
    </message>
    <message id="c148_4cf2f543">
        <source>バージョン情報</source>
        <extracomment>Caption in the version window.</extracomment>
        <translation>About Ankifuda</translation>
    </message>
    <message id="c148_78ba3adb">
        <source>アンキフダ  Ver 1.2</source>
        <extracomment>Caption in the version window.</extracomment>
        <translation>Ankifuda  Ver 1.2</translation>
    </message>
    <message id="c148_025aeb8e">
        <source>作者&#x3000;Sazanka</source>
        <extracomment>Caption in the version window.</extracomment>
        <translation>Author: Sazanka</translation>
    </message>
    <message id="c161_a158e7b1">
        <source>ファイル相互変換－非公開版</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>File Conversion (private edition)</translation>
    </message>
    <message id="c161_8941e5af">
        <source>ファイル名</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>File</translation>
    </message>
    <message id="c161_ad087912">
        <source>参照</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>Browse...</translation>
    </message>
    <message id="c161_d8b07614">
        <source>パスワード</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>Password</translation>
    </message>
    <message id="c161_77721d5d">
        <source>実行</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>Run</translation>
    </message>
    <message id="c161_eb16d392">
        <source>ﾍﾙﾌﾟ</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>Help</translation>
    </message>
    <message id="c161_8f26d438">
        <source>終了</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>Close</translation>
    </message>
    <message id="c162_0e6edd62">
        <source>ファイルの削除</source>
        <extracomment>Caption in the delete-a-file window.</extracomment>
        <translation>Delete a File</translation>
    </message>
    <message id="c162_e721d064">
        <source>選択</source>
        <extracomment>Caption in the delete-a-file window.</extracomment>
        <translation>Browse...</translation>
    </message>
    <message id="c162_e9653dc3">
        <source>削除</source>
        <extracomment>Caption in the delete-a-file window.</extracomment>
        <translation>Delete</translation>
    </message>
    <message id="c162_8f26d438">
        <source>終了</source>
        <extracomment>Caption in the delete-a-file window.</extracomment>
        <translation>Close</translation>
    </message>
    <message id="c162_d39287ac">
        <source>表示しているファイルを削除しないこと</source>
        <extracomment>Caption in the delete-a-file window.</extracomment>
        <translation>Do not delete the deck shown now</translation>
    </message>
    <message id="c194_8b1cd0b7">
        <source>項目番号指定</source>
        <extracomment>Caption in the go-to-item window.</extracomment>
        <translation>Go to Item</translation>
    </message>
    <message id="c194_3c7352f3">
        <source>ｷｬﾝｾﾙ</source>
        <extracomment>Caption in the go-to-item window.</extracomment>
        <translation>Cancel</translation>
    </message>
    <message id="c195_c9e6d38d">
        <source>学習オプション</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>Study Options</translation>
    </message>
    <message id="c195_5129ac79">
        <source>出題順</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>Order</translation>
    </message>
    <message id="c195_b15a9e49">
        <source>ランダムな順に表示する</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>Random order</translation>
    </message>
    <message id="c195_4ea0992f">
        <source>マスクの幅</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>Mask width</translation>
    </message>
    <message id="c195_e01f88d0">
        <source>２バイトにつき記号１つ</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>By length</translation>
    </message>
    <message id="c195_8f56a697">
        <source>長さによらず記号３つ</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>Always three</translation>
    </message>
    <message id="c195_e397546d">
        <source>文字の大きさ</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>Text size</translation>
    </message>
    <message id="c195_6f5de510">
        <source>標準</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>Standard</translation>
    </message>
    <message id="c195_3c7352f3">
        <source>ｷｬﾝｾﾙ</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>Cancel</translation>
    </message>
    <message id="c195_8b25327b">
        <source>読み仮名</source>
        <translation>Readings</translation>
    </message>
    <message id="c195_c9351065">
        <source>表示しない</source>
        <translation>Off</translation>
    </message>
    <message id="c195_1fa26174">
        <source>答えだけに表示する</source>
        <translation>On answers only</translation>
    </message>
    <message id="c195_d34c3748">
        <source>カード全体に表示する</source>
        <translation>On the whole card</translation>
    </message>
    <message id="c195_1db9d88d">
        <source>復習</source>
        <translation>Review</translation>
    </message>
    <message id="c195_fdf76c70">
        <source>忘れた項目を学習中にもう一度出す</source>
        <translation>Show forgotten items again in this session</translation>
    </message>
    <message id="c195_cd9ee723">
        <source>間に出す項目数</source>
        <translation>Items in between</translation>
    </message>
    <message id="c195_55644107">
        <source>復習の時期が来た項目を先に表示する</source>
        <translation>Show items due for review first</translation>
    </message>
    <message id="c195_8634680a">
        <source>目標の記憶率</source>
        <translation>Target retention</translation>
    </message>
    <message id="c195_f580915e">
        <source>パラメータ</source>
        <translation>Parameters</translation>
    </message>
    <message id="c195_06755552">
        <source>同期フォルダ</source>
        <translation>Sync folder</translation>
    </message>
    <message id="s32778">
        <source>取り込み...</source>
        <translation>Import...</translation>
    </message>
    <message id="s32779">
        <source>パッケージに書き出し...</source>
        <translation>Export as a package...</translation>
    </message>
    <message id="s36000">
        <source>%1 から %2 件のノートを読み、%3 行を %4 個のデッキに書き込みました (復習 %5 件)。</source>
        <translation>Read %2 notes from %1 and wrote %3 lines to %4 decks (%5 reviews).</translation>
    </message>
    <message id="s36001">
        <source>書き込んだデッキ: %1</source>
        <translation>Deck written: %1</translation>
    </message>
    <message id="s36002">
        <source>音声 %1 件と画像 %2 件は取り込んでいません。</source>
        <translation>Left out %1 sounds and %2 images.</translation>
    </message>
    <message id="s36003">
        <source>%1 (ノート %2): 999 バイトを超えるため取り込んでいません: %3</source>
        <translation>%1 (note %2): left out, longer than 999 bytes: %3</translation>
    </message>
    <message id="s36004">
        <source>%1 (ノート %2): 隠す語がないため取り込んでいません: %3</source>
        <translation>%1 (note %2): left out, nothing to hide: %3</translation>
    </message>
    <message id="s36005">
        <source>%1 を取り込めませんでした: %2</source>
        <translation>%1 could not be imported: %2</translation>
    </message>
    <message id="s36006">
        <source>取り込み中… %1%</source>
        <translation>Importing… %1%</translation>
    </message>
    <message id="s36010">
        <source>zip 形式のパッケージではないか、壊れています</source>
        <translation>it is no zip package, or a damaged one</translation>
    </message>
    <message id="s36011">
        <source>ファイルの数が多すぎます</source>
        <translation>it holds too many members</translation>
    </message>
    <message id="s36012">
        <source>暗号化されています</source>
        <translation>it is encrypted</translation>
    </message>
    <message id="s36013">
        <source>展開すると大きすぎるファイルがあります</source>
        <translation>a member inflates past the bound</translation>
    </message>
    <message id="s36014">
        <source>中のファイルが壊れています</source>
        <translation>a member is damaged</translation>
    </message>
    <message id="s36015">
        <source>コレクションがありません</source>
        <translation>it holds no collection</translation>
    </message>
    <message id="s36016">
        <source>このプログラムの知らない版のパッケージです</source>
        <translation>it is a version of package this program does not know</translation>
    </message>
    <message id="s36017">
        <source>データベースが壊れているか、暗号化されています (%1)</source>
        <translation>its database is damaged or encrypted (%1)</translation>
    </message>
    <message id="s36018">
        <source>このプログラムの知らない版のコレクションです (版 %1)</source>
        <translation>its collection is of a version this program does not know (version %1)</translation>
    </message>
    <message id="s36019">
        <source>フィールドのないノートタイプがあります (%1)</source>
        <translation>a note type has no fields (%1)</translation>
    </message>
    <message id="s36020">
        <source>ノートが多すぎます (%1 件、上限 %2 件)</source>
        <translation>it holds too many notes (%1, at most %2)</translation>
    </message>
    <message id="s36021">
        <source>取り込める行がありません</source>
        <translation>no line could be made of it</translation>
    </message>
    <message id="s36022">
        <source>デッキを書き込めませんでした: %1</source>
        <translation>a deck could not be written: %1</translation>
    </message>
    <message id="s36023">
        <source>復習の記録に書き込めませんでした: %1</source>
        <translation>the reviews could not be written: %1</translation>
    </message>
    <message id="s36024">
        <source>読み込めません: %1</source>
        <translation>it cannot be read: %1</translation>
    </message>
    <message id="s36030">
        <source>取り込むファイル</source>
        <translation>File to import</translation>
    </message>
    <message id="s36031">
        <source>デッキを置くフォルダ</source>
        <translation>Folder for the decks</translation>
    </message>
    <message id="s36032">
        <source>パッケージとテキスト (*.apkg *.colpkg *.txt *.tsv)</source>
        <translation>Packages and text (*.apkg *.colpkg *.txt *.tsv)</translation>
    </message>
    <message id="s36033">
        <source>書き出すパッケージ</source>
        <translation>Package to write</translation>
    </message>
    <message id="s36034">
        <source>パッケージ (*.apkg)</source>
        <translation>Packages (*.apkg)</translation>
    </message>
    <message id="s36035">
        <source>%1 行と復習 %2 件を書き出しました: %3</source>
        <translation>Wrote %1 lines and %2 reviews to %3</translation>
    </message>
    <message id="s36036">
        <source>%1 を書き出せませんでした: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message id="s32780">
        <source>読み上げる	R</source>
        <extracomment>A command of the card&apos;s right-click menu. After the tab comes its key, which stays &quot;R&quot;.</extracomment>
        <translation>Speak	R</translation>
    </message>
    <message id="s35200">
        <source>カードを読み上げるには、パッケージ %1 が必要です（sudo apt install %1）。このまま読み上げなしで表示します。</source>
        <translation>Speech needs the package %1 (sudo apt install %1). The cards are shown without speech.</translation>
    </message>
    <message id="s35201">
        <source>読み上げの音声を作れませんでした。
%1</source>
        <translation>The speech could not be made.
%1</translation>
    </message>
    <message id="s35202">
        <source>R キーで読み上げ（隠れた語は無音）</source>
        <extracomment>Tooltip of the card&apos;s text.</extracomment>
        <translation>R speaks the card (hidden words are silent)</translation>
    </message>
    <message id="c195_8315bfb7">
        <source>読み上げ</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>Speech</translation>
    </message>
    <message id="c195_aa96ed1c">
        <source>キーでだけ読み上げる</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>Only with its key</translation>
    </message>
    <message id="c195_b80a63d8">
        <source>表示したとき読み上げる</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>When a card is shown</translation>
    </message>
    <message id="c195_c780b113">
        <source>空欄を開いたとき読み上げる</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>When blanks are uncovered</translation>
    </message>
    <message id="c195_a55b945e">
        <source>表示したときと空欄を開いたとき</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>When shown and when uncovered</translation>
    </message>
    <message id="c195_7cab7a9b">
        <source>見えている語のアクセントを表示する</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>Show the pitch accent of the words in view</translation>
    </message>
</context>
</TS>

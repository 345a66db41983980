<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ja">
<context>
    <name></name>
    <message id="s32000">
        <source>ファイルが見つかりません。表示するファイルを設定して下さい。</source>
        <extracomment>Stands in the card instead of an item when the deck file is missing.</extracomment>
        <translation>ファイルが見つかりません。表示するファイルを設定して下さい。</translation>
    </message>
    <message id="s32001">
        <source>編集後に再表示させて下さい。</source>
        <extracomment>Stands in the card while the deck is being edited in another program.</extracomment>
        <translation>編集後に再表示させて下さい。</translation>
    </message>
    <message id="s32002">
        <source>先頭項目の表示</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>先頭項目の表示</translation>
    </message>
    <message id="s32003">
        <source>次の項目の表示</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>次の項目の表示</translation>
    </message>
    <message id="s32004">
        <source>前の項目の表示</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>前の項目の表示</translation>
    </message>
    <message id="s32005">
        <source>終了する</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>終了する</translation>
    </message>
    <message id="s32006">
        <source>表示ファイルの変更</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>表示ファイルの変更</translation>
    </message>
    <message id="s32007">
        <source>表示ファイルの編集</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>表示ファイルの編集</translation>
    </message>
    <message id="s32008">
        <source>編集後ファイルの再表示</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>編集後ファイルの再表示</translation>
    </message>
    <message id="s32009">
        <source>表示項目をチェックファイルに追加</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>表示項目をチェックファイルに追加</translation>
    </message>
    <message id="s32010">
        <source>オプションの設定</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>オプションの設定</translation>
    </message>
    <message id="s32011">
        <source>ファイルが壊れているか、または不適切な操作をしました。終了しますから再起動して下さい。</source>
        <extracomment>Message box; the program ends after it.</extracomment>
        <translation>ファイルが壊れているか、または不適切な操作をしました。終了しますから再起動して下さい。</translation>
    </message>
    <message id="s32012">
        <source>原文を表示する</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>原文を表示する</translation>
    </message>
    <message id="s32014">
        <source>インターネット接続環境は整っていますか。モデムの電源は入っていますか。

動作確認をしたのは Internet Explorer です。</source>
        <extracomment>Message box before the maker&apos;s home page is opened in the browser.</extracomment>
        <translation>インターネット接続環境は整っていますか。モデムの電源は入っていますか。

動作確認をしたのは Internet Explorer です。</translation>
    </message>
    <message id="s32015">
        <source>シェルを実行することができません。ファイルの関連付けが正しく設定されているか確認して下さい。

または、マウスの右クリックのメニューでテキストを編集して下さい。</source>
        <extracomment>Message box.</extracomment>
        <translation>シェルを実行することができません。ファイルの関連付けが正しく設定されているか確認して下さい。

または、マウスの右クリックのメニューでテキストを編集して下さい。</translation>
    </message>
    <message id="s32017">
        <source>他のアプリケーションを終了させて実行して下さい。</source>
        <extracomment>Message box when automatic display cannot start its timer; the program ends after it.</extracomment>
        <translation>他のアプリケーションを終了させて実行して下さい。</translation>
    </message>
    <message id="s32019">
        <source>指定のエディタを起動することができません。</source>
        <extracomment>Message box.</extracomment>
        <translation>指定のエディタを起動することができません。</translation>
    </message>
    <message id="s32020">
        <source>オプションの設定でエディタを設定して下さい。</source>
        <extracomment>Message box.</extracomment>
        <translation>オプションの設定でエディタを設定して下さい。</translation>
    </message>
    <message id="s32023">
        <source>処理が終了しました。</source>
        <extracomment>Message box.</extracomment>
        <translation>処理が終了しました。</translation>
    </message>
    <message id="s32024">
        <source>必要事項が入力されていません。</source>
        <extracomment>Message box.</extracomment>
        <translation>必要事項が入力されていません。</translation>
    </message>
    <message id="s32026">
        <source>これで削除すると復活させることはできません。</source>
        <extracomment>Message box before a file is deleted.</extracomment>
        <translation>これで削除すると復活させることはできません。</translation>
    </message>
    <message id="s32027">
        <source>自動手動の切替</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>自動手動の切替</translation>
    </message>
    <message id="s32028">
        <source>自動表示時に原文も表示</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>自動表示時に原文も表示</translation>
    </message>
    <message id="s32029">
        <source>一般的にファイル編集</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>一般的にファイル編集</translation>
    </message>
    <message id="s32030">
        <source>ファイルの削除</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>ファイルの削除</translation>
    </message>
    <message id="s32031">
        <source>ヘルプの目次</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>ヘルプの目次</translation>
    </message>
    <message id="s32032">
        <source>項目番号指定</source>
        <extracomment>Tooltip of a button of the card window.</extracomment>
        <translation>項目番号指定</translation>
    </message>
    <message id="s32033">
        <source>ファイルのパス名が不適当です。このファイルは変換できません。</source>
        <extracomment>Message box.</extracomment>
        <translation>ファイルのパス名が不適当です。このファイルは変換できません。</translation>
    </message>
    <message id="s32034">
        <source>ファイル名にスペースが入っています。別のファイルを選択して下さい。</source>
        <extracomment>Message box.</extracomment>
        <translation>ファイル名にスペースが入っています。別のファイルを選択して下さい。</translation>
    </message>
    <message id="s32035">
        <source>これは現在表示しているファイルです。</source>
        <extracomment>Message box.</extracomment>
        <translation>これは現在表示しているファイルです。</translation>
    </message>
    <message id="s32036">
        <source>項目を全部表示させたときだけ有効です。</source>
        <extracomment>Message box.</extracomment>
        <translation>項目を全部表示させたときだけ有効です。</translation>
    </message>
    <message id="s32037">
        <source>番号が不適当です。</source>
        <extracomment>Message box.</extracomment>
        <translation>番号が不適当です。</translation>
    </message>
    <message id="s32771">
        <source>画面上のボタンの説明</source>
        <extracomment>A command of the card&apos;s right-click menu.</extracomment>
        <translation>画面上のボタンの説明</translation>
    </message>
    <message id="s32772">
        <source>青柳庵ホームページへ</source>
        <extracomment>A command of the card&apos;s right-click menu.</extracomment>
        <translation>青柳庵ホームページへ</translation>
    </message>
    <message id="s32773">
        <source>エディタの起動</source>
        <extracomment>A command of the card&apos;s right-click menu.</extracomment>
        <translation>エディタの起動</translation>
    </message>
    <message id="s32774">
        <source>データ作成上の留意点</source>
        <extracomment>A command of the card&apos;s right-click menu.</extracomment>
        <translation>データ作成上の留意点</translation>
    </message>
    <message id="s32776">
        <source>次の空欄を表示	.</source>
        <extracomment>A command of the card&apos;s right-click menu. After the tab comes its key, which stays &quot;.&quot;.</extracomment>
        <translation>次の空欄を表示	.</translation>
    </message>
    <message id="s32777">
        <source>学習の記録...	S</source>
        <translation>学習の記録...	S</translation>
    </message>
    <message id="s33000">
        <source>このファイルには表示できる項目がありません。

項目は一行にひとつ書きます。空行と、空白・タブ・セミコロンで始まる行は読み飛ばされます。</source>
        <extracomment>Stands in the card when the deck holds no item at all.</extracomment>
        <translation>このファイルには表示できる項目がありません。

項目は一行にひとつ書きます。空行と、空白・タブ・セミコロンで始まる行は読み飛ばされます。</translation>
    </message>
    <message id="s33001">
        <source>表示項目を次のファイルに書き込めませんでした。

%1

フォルダに書き込めるか、ディスクに空きがあるか確認して下さい。</source>
        <extracomment>Message box. %1: the path of the check file.</extracomment>
        <translation>表示項目を次のファイルに書き込めませんでした。

%1

フォルダに書き込めるか、ディスクに空きがあるか確認して下さい。</translation>
    </message>
    <message id="s33010">
        <source>%1 から %2 までの範囲</source>
        <extracomment>Label of the go-to-item window. %1: the first item number (1), %2: the last one.</extracomment>
        <translation>%1 から %2 までの範囲</translation>
    </message>
    <message id="s33011">
        <source>ファイルを削除できませんでした。

%1

%2</source>
        <extracomment>Message box. %1: the path of the file; %2: why (one of the next two texts, or the system&apos;s own words).</extracomment>
        <translation>ファイルを削除できませんでした。

%1

%2</translation>
    </message>
    <message id="s33012">
        <source>ファイルが見つかりません。</source>
        <extracomment>Why a file was not deleted: %2 of the text before.</extracomment>
        <translation>ファイルが見つかりません。</translation>
    </message>
    <message id="s33013">
        <source>フォルダは削除できません。</source>
        <extracomment>Why a file was not deleted: %2 of the text before.</extracomment>
        <translation>フォルダは削除できません。</translation>
    </message>
    <message id="s33014">
        <source>ファイルを変換しています...</source>
        <extracomment>The progress window while a file is converted.</extracomment>
        <translation>ファイルを変換しています...</translation>
    </message>
    <message id="s33020">
        <source>ファイルが大きすぎます。2 GB (2147483647 バイト) を超えるファイルは表示できません。

ファイルを分けて下さい。</source>
        <extracomment>Stands in the card for a deck over 2 GiB.</extracomment>
        <translation>ファイルが大きすぎます。2 GB (2147483647 バイト) を超えるファイルは表示できません。

ファイルを分けて下さい。</translation>
    </message>
    <message id="s33021">
        <source>文字コード: Shift-JIS</source>
        <extracomment>Tooltip of the deck&apos;s path: the encoding the deck was read in.</extracomment>
        <translation>文字コード: Shift-JIS</translation>
    </message>
    <message id="s33022">
        <source>文字コード: UTF-8</source>
        <extracomment>Tooltip of the deck&apos;s path: the encoding the deck was read in.</extracomment>
        <translation>文字コード: UTF-8</translation>
    </message>
    <message id="s33023">
        <source>文字コード: UTF-8 (BOM 付き)</source>
        <extracomment>Tooltip of the deck&apos;s path: the encoding the deck was read in.</extracomment>
        <translation>文字コード: UTF-8 (BOM 付き)</translation>
    </message>
    <message id="s33024">
        <source>文字コード: Shift-JIS と UTF-8 (行ごとに判別)</source>
        <extracomment>Tooltip of the deck&apos;s path: the encoding the deck was read in.</extracomment>
        <translation>文字コード: Shift-JIS と UTF-8 (行ごとに判別)</translation>
    </message>
    <message id="s33025">
        <source>Shift-JIS としても UTF-8 としても読めない行があります。読めないバイトは � で表示します。</source>
        <extracomment>Message box, once for a deck.</extracomment>
        <translation>Shift-JIS としても UTF-8 としても読めない行があります。読めないバイトは � で表示します。</translation>
    </message>
    <message id="s33040">
        <source>アンキフダ用ファイル</source>
        <extracomment>Title of a file dialog.</extracomment>
        <translation>アンキフダ用ファイル</translation>
    </message>
    <message id="s33041">
        <source>テキストファイル (*.TXT,*.HPS)</source>
        <extracomment>A filter of a file dialog: the patterns in parentheses stay as they are.</extracomment>
        <translation>テキストファイル (*.TXT,*.HPS)</translation>
    </message>
    <message id="s33042">
        <source>チェックファイル (CK*.TXT,CK*.HPS)</source>
        <extracomment>A filter of a file dialog: the patterns in parentheses stay as they are.</extracomment>
        <translation>チェックファイル (CK*.TXT,CK*.HPS)</translation>
    </message>
    <message id="s33043">
        <source>すべてのファイル (*.*)</source>
        <extracomment>A filter of a file dialog: the patterns in parentheses stay as they are.</extracomment>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message id="s33044">
        <source>削除するファイル</source>
        <extracomment>Title of a file dialog.</extracomment>
        <translation>削除するファイル</translation>
    </message>
    <message id="s33045">
        <source>アンキフダ (*.TXT,*.HPS,*.AKF)</source>
        <extracomment>A filter of a file dialog: the patterns in parentheses stay as they are.</extracomment>
        <translation>アンキフダ (*.TXT,*.HPS,*.AKF)</translation>
    </message>
    <message id="s33046">
        <source>編集するファイル</source>
        <extracomment>Title of a file dialog.</extracomment>
        <translation>編集するファイル</translation>
    </message>
    <message id="s33047">
        <source>エディタ (*.EXE)</source>
        <extracomment>A filter of a file dialog: the patterns in parentheses stay as they are.</extracomment>
        <translation>エディタ (*.EXE)</translation>
    </message>
    <message id="s33048">
        <source>変更するエディタ</source>
        <extracomment>Title of a file dialog.</extracomment>
        <translation>変更するエディタ</translation>
    </message>
    <message id="s33049">
        <source>ファイル変換</source>
        <extracomment>Title of a file dialog.</extracomment>
        <translation>ファイル変換</translation>
    </message>
    <message id="s33050">
        <source>ファイル (*.AKF,*.LZH)</source>
        <extracomment>A filter of a file dialog: the patterns in parentheses stay as they are.</extracomment>
        <translation>ファイル (*.AKF,*.LZH)</translation>
    </message>
    <message id="s33051">
        <source>ヘルプファイルが見つかりません。</source>
        <extracomment>The help window, when its file is missing; the file&apos;s path follows on the next line.</extracomment>
        <translation>ヘルプファイルが見つかりません。</translation>
    </message>
    <message id="s33052">
        <source>ヘルプ</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message id="s33100">
        <source>ファイルを変換できませんでした。

%1

%2</source>
        <translation>ファイルを変換できませんでした。

%1

%2</translation>
    </message>
    <message id="s33101">
        <source>変換するファイルそのものです。書き込むと元のファイルが失われます。</source>
        <translation>変換するファイルそのものです。書き込むと元のファイルが失われます。</translation>
    </message>
    <message id="s33102">
        <source>通常のファイルではありません。</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message id="s33103">
        <source>パスワードに Shift-JIS で表せない文字が入っています。日本語と英数字など、Shift-JIS の文字だけで入力して下さい。</source>
        <translation>パスワードに Shift-JIS で表せない文字が入っています。日本語と英数字など、Shift-JIS の文字だけで入力して下さい。</translation>
    </message>
    <message id="s33200">
        <source>アンキフダはすでに起動していますが、応答がありません。

起動中のアンキフダを終了してから (反応しない場合はシステムモニターなどで)、もう一度起動して下さい。</source>
        <translation>アンキフダはすでに起動していますが、応答がありません。

起動中のアンキフダを終了してから (反応しない場合はシステムモニターなどで)、もう一度起動して下さい。</translation>
    </message>
    <message id="s33201">
        <source>このファイルは、読み込もうとするとデータが来るまで待たされるため、表示できません。テキストファイルではなく、装置やシステムの窓口です。

表示するファイルを設定して下さい。</source>
        <translation>このファイルは、読み込もうとするとデータが来るまで待たされるため、表示できません。テキストファイルではなく、装置やシステムの窓口です。

表示するファイルを設定して下さい。</translation>
    </message>
    <message id="s34000">
        <source>復習の記録に次のファイルを使えません。

%1

%2

学習はこのまま、いつもの順で続けられます。記録できない復習は覚えておき、ファイルに書き込めるようになりしだい記録します（最後に試すのはアンキフダの終了時です）。</source>
        <translation>復習の記録に次のファイルを使えません。

%1

%2

学習はこのまま、いつもの順で続けられます。記録できない復習は覚えておき、ファイルに書き込めるようになりしだい記録します（最後に試すのはアンキフダの終了時です）。</translation>
    </message>
    <message id="s34001">
        <source>フォルダまたはファイルに書き込めません。</source>
        <translation>フォルダまたはファイルに書き込めません。</translation>
    </message>
    <message id="s34002">
        <source>ファイルが壊れているか、復習の記録のファイルではありません。このファイルを別の場所に移すか名前を変えると、新しい記録が始まります。</source>
        <translation>ファイルが壊れているか、復習の記録のファイルではありません。このファイルを別の場所に移すか名前を変えると、新しい記録が始まります。</translation>
    </message>
    <message id="s34003">
        <source>ほかのプログラムがこのファイルを使っています。</source>
        <translation>ほかのプログラムがこのファイルを使っています。</translation>
    </message>
    <message id="s34004">
        <source>ディスクに空きがありません。</source>
        <translation>ディスクに空きがありません。</translation>
    </message>
    <message id="s34005">
        <source>このファイルは新しい版のアンキフダで作られたため、この版では使えません。</source>
        <translation>このファイルは新しい版のアンキフダで作られたため、この版では使えません。</translation>
    </message>
    <message id="s34006">
        <source>データベースの応答: %1</source>
        <translation>データベースの応答: %1</translation>
    </message>
    <message id="s34007">
        <source>実行中に、ファイルが別のものに置き換えられたか、上書きされたか、削除されました。</source>
        <translation>実行中に、ファイルが別のものに置き換えられたか、上書きされたか、削除されました。</translation>
    </message>
    <message id="s34010">
        <source>今日の復習: あと %1 項目</source>
        <translation>今日の復習: あと %1 項目</translation>
    </message>
    <message id="s34011">
        <source> 復習 </source>
        <translation> 復習 </translation>
    </message>
    <message id="s34012">
        <source>復習の時期が来た項目を先に表示します。やめるには、オプションの設定の学習オプションで「復習の時期が来た項目を先に表示する」を外して下さい。</source>
        <translation>復習の時期が来た項目を先に表示します。やめるには、オプションの設定の学習オプションで「復習の時期が来た項目を先に表示する」を外して下さい。</translation>
    </message>
    <message id="s34013">
        <source>今日の復習 %1</source>
        <translation>今日の復習 %1</translation>
    </message>
    <message id="s34014">
        <source>今日の復習は終わりました。ここからはいつもの順に表示します。</source>
        <translation>今日の復習は終わりました。ここからはいつもの順に表示します。</translation>
    </message>
    <message id="s34015">
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="s34016">
        <source>復習では「忘れた」の印になります。Ctrl+Z で取り消せます。</source>
        <translation>復習では「忘れた」の印になります。Ctrl+Z で取り消せます。</translation>
    </message>
    <message id="s34020">
        <source>パラメータは 21 個の数をコンマで区切って入力して下さい（今は %1 個です）。空欄にすると標準の値を使います。</source>
        <translation>パラメータは 21 個の数をコンマで区切って入力して下さい（今は %1 個です）。空欄にすると標準の値を使います。</translation>
    </message>
    <message id="s34021">
        <source>パラメータの %1 番目「%2」は数ではありません。小数点には「.」を使います。</source>
        <translation>パラメータの %1 番目「%2」は数ではありません。小数点には「.」を使います。</translation>
    </message>
    <message id="s34022">
        <source>パラメータの %1 番目 %2 は、%3 から %4 までの数にして下さい。</source>
        <translation>パラメータの %1 番目 %2 は、%3 から %4 までの数にして下さい。</translation>
    </message>
    <message id="s34023">
        <source>空欄: 標準の値 (FSRS-6)</source>
        <translation>空欄: 標準の値 (FSRS-6)</translation>
    </message>
    <message id="s34040">
        <source>空欄: 同期しない</source>
        <translation>空欄: 同期しない</translation>
    </message>
    <message id="s34041">
        <source>同期フォルダ %1 を使えません: %2
復習はこのコンピュータに記録され続けます。</source>
        <translation>同期フォルダ %1 を使えません: %2
復習はこのコンピュータに記録され続けます。</translation>
    </message>
    <message id="s34042">
        <source>復習ログ %1 を使えません: %2</source>
        <translation>復習ログ %1 を使えません: %2</translation>
    </message>
    <message id="s34043">
        <source>復習ログ %2 の %1 行は壊れているので読みませんでした。</source>
        <translation>復習ログ %2 の %1 行は壊れているので読みませんでした。</translation>
    </message>
    <message id="s34044">
        <source>同期フォルダの選択</source>
        <translation>同期フォルダの選択</translation>
    </message>
    <message id="s34045">
        <source>復習ログ %2 の %1 行は、新しい版のプログラムが書いた種類の行なので読みませんでした。</source>
        <translation>復習ログ %2 の %1 行は、新しい版のプログラムが書いた種類の行なので読みませんでした。</translation>
    </message>
    <message id="s34500">
        <source>学習の記録</source>
        <translation>学習の記録</translation>
    </message>
    <message id="s34501">
        <source>1日ごとの復習</source>
        <translation>1日ごとの復習</translation>
    </message>
    <message id="s34502">
        <source>30日</source>
        <translation>30日</translation>
    </message>
    <message id="s34503">
        <source>1年</source>
        <translation>1年</translation>
    </message>
    <message id="s34504">
        <source>忘れた</source>
        <translation>忘れた</translation>
    </message>
    <message id="s34505">
        <source>覚えていた</source>
        <translation>覚えていた</translation>
    </message>
    <message id="s34506">
        <source>これから30日の復習予定</source>
        <translation>これから30日の復習予定</translation>
    </message>
    <message id="s34507">
        <source>復習予定</source>
        <translation>復習予定</translation>
    </message>
    <message id="s34508">
        <source>学習した日（この1年）</source>
        <translation>学習した日（この1年）</translation>
    </message>
    <message id="s34509">
        <source>月ごとの定着率（初めての復習を除く）</source>
        <translation>月ごとの定着率（初めての復習を除く）</translation>
    </message>
    <message id="s34510">
        <source>定着率</source>
        <translation>定着率</translation>
    </message>
    <message id="s34511">
        <source>今日</source>
        <translation>今日</translation>
    </message>
    <message id="s34512">
        <source>CSV に書き出す...</source>
        <translation>CSV に書き出す...</translation>
    </message>
    <message id="s34513">
        <source>閉じる</source>
        <translation>閉じる</translation>
    </message>
    <message id="s34514">
        <source>今日の復習 %1 件（うち忘れた %2 件）。今日が期限の項目 %3 件。</source>
        <translation>今日の復習 %1 件（うち忘れた %2 件）。今日が期限の項目 %3 件。</translation>
    </message>
    <message id="s34515">
        <source>まだ復習の記録がありません。隠した部分を表示してから次の項目へ進むと、その項目の復習として記録されます。</source>
        <translation>まだ復習の記録がありません。隠した部分を表示してから次の項目へ進むと、その項目の復習として記録されます。</translation>
    </message>
    <message id="s34516">
        <source>学習の記録のデータベースが開かれていないため、記録を表示できません。</source>
        <translation>学習の記録のデータベースが開かれていないため、記録を表示できません。</translation>
    </message>
    <message id="s34517">
        <source>学習の記録を読めませんでした。
%1
%2</source>
        <translation>学習の記録を読めませんでした。
%1
%2</translation>
    </message>
    <message id="s34518">
        <source>連続学習 %1 日（今日を含む）</source>
        <translation>連続学習 %1 日（今日を含む）</translation>
    </message>
    <message id="s34519">
        <source>連続学習 %1 日（昨日まで。今日はまだ学習していません）</source>
        <translation>連続学習 %1 日（昨日まで。今日はまだ学習していません）</translation>
    </message>
    <message id="s34520">
        <source>連続学習はありません（今日も昨日も学習していません）</source>
        <translation>連続学習はありません（今日も昨日も学習していません）</translation>
    </message>
    <message id="s34521">
        <source>この1年で学習した日 %1 日</source>
        <translation>この1年で学習した日 %1 日</translation>
    </message>
    <message id="s34522">
        <source>%1: %2 件</source>
        <translation>%1: %2 件</translation>
    </message>
    <message id="s34523">
        <source>%1: 忘れた %2 件、覚えていた %3 件</source>
        <translation>%1: 忘れた %2 件、覚えていた %3 件</translation>
    </message>
    <message id="s34524">
        <source>%1: %2 件が期限</source>
        <translation>%1: %2 件が期限</translation>
    </message>
    <message id="s34525">
        <source>%1: %2 件中 %3 件を覚えていた</source>
        <translation>%1: %2 件中 %3 件を覚えていた</translation>
    </message>
    <message id="s34526">
        <source>復習の記録の書き出し</source>
        <translation>復習の記録の書き出し</translation>
    </message>
    <message id="s34527">
        <source>CSV ファイル (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message id="s34528">
        <source>%1 件の復習を書き出しました: %2</source>
        <translation>%1 件の復習を書き出しました: %2</translation>
    </message>
    <message id="s34529">
        <source>復習の記録を書き出せませんでした。

%1

%2</source>
        <translation>復習の記録を書き出せませんでした。

%1

%2</translation>
    </message>
    <message id="s34530">
        <source>学習の記録の画面を開けません。

%1

%2</source>
        <translation>学習の記録の画面を開けません。

%1

%2</translation>
    </message>
    <message id="s34531">
        <source>少</source>
        <translation>少</translation>
    </message>
    <message id="s34532">
        <source>多</source>
        <translation>多</translation>
    </message>
    <message id="s34533">
        <source>このプログラムとは別の版のファイルです。</source>
        <translation>このプログラムとは別の版のファイルです。</translation>
    </message>
    <message id="s34534">
        <source>復習したデッキ</source>
        <translation>復習したデッキ</translation>
    </message>
    <message id="s34535">
        <source>今日が期限</source>
        <translation>今日が期限</translation>
    </message>
    <message id="s34536">
        <source>書き出しています… %1 件</source>
        <translation>書き出しています… %1 件</translation>
    </message>
    <message id="s34537">
        <source>中止</source>
        <translation>中止</translation>
    </message>
    <message id="s34538">
        <source>書き出しを中止しました。%1 は元のままです。</source>
        <translation>書き出しを中止しました。%1 は元のままです。</translation>
    </message>
    <message id="s35000">
        <source>読み仮名を表示するには、パッケージ %1 が必要です（sudo apt install %1）。このまま読み仮名なしで表示します。</source>
        <translation>読み仮名を表示するには、パッケージ %1 が必要です（sudo apt install %1）。このまま読み仮名なしで表示します。</translation>
    </message>
    <message id="s35001">
        <source>読み仮名の辞書を読み込めませんでした。
%1
このまま読み仮名なしで表示します。</source>
        <translation>読み仮名の辞書を読み込めませんでした。
%1
このまま読み仮名なしで表示します。</translation>
    </message>
    <message id="s35002">
        <source>%1 がありません。</source>
        <translation>%1 がありません。</translation>
    </message>
    <message id="s35003">
        <source>%1 が途中で切れています（%2 バイト、ヘッダーによれば %3 バイト）。</source>
        <translation>%1 が途中で切れています（%2 バイト、ヘッダーによれば %3 バイト）。</translation>
    </message>
    <message id="s35004">
        <source>%1 の文字コードが %2 です。読み仮名には UTF-8 の辞書が必要です。</source>
        <translation>%1 の文字コードが %2 です。読み仮名には UTF-8 の辞書が必要です。</translation>
    </message>
    <message id="s35005">
        <source>%1 が壊れています（ヘッダーが辞書のものではありません）。</source>
        <translation>%1 が壊れています（ヘッダーが辞書のものではありません）。</translation>
    </message>
    <message id="s35006">
        <source>%1 の辞書が壊れています（試しの解析に失敗しました）。</source>
        <translation>%1 の辞書が壊れています（試しの解析に失敗しました）。</translation>
    </message>
    <message id="s35100">
        <source>伏せ字</source>
        <extracomment>What a screen reader reads in place of a hidden word of the card.</extracomment>
        <translation>伏せ字</translation>
    </message>
    <message id="s35101">
        <source>手動表示（J で自動表示を始めます）</source>
        <extracomment>The display-mode picture while the cards turn by hand: its tooltip; J is the key of automatic display.</extracomment>
        <translation>手動表示（J で自動表示を始めます）</translation>
    </message>
    <message id="s35102">
        <source>自動表示中（J で止めます）</source>
        <extracomment>The display-mode picture while the cards turn by themselves: its tooltip; J stops them.</extracomment>
        <translation>自動表示中（J で止めます）</translation>
    </message>
    <message id="s57344">
        <source>ZA zuv Ozorede</source>
        <extracomment>The program&apos;s name: the title of its message boxes and the name of its settings. Keep it exactly as it is.</extracomment>
        <translation>ZA zuv Ozorede</translation>
    </message>
    <message id="s61703">
        <source>ﾍﾙﾌﾟの起動に失敗しました。</source>
        <extracomment>Message box when the help cannot be shown.</extracomment>
        <translation>ﾍﾙﾌﾟの起動に失敗しました。</translation>
    </message>
    <message id="c102_5f1efbe4">
        <source>アンキフダ</source>
        <extracomment>Caption in the card window.</extracomment>
        <translation>アンキフダ</translation>
    </message>
    <message id="c100_5b717728">
        <source>オプション</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>オプション</translation>
    </message>
    <message id="c100_a91dccd6">
        <source>学習...</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>学習...</translation>
    </message>
    <message id="c100_558ec3fc">
        <source>表示パターン</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>表示パターン</translation>
    </message>
    <message id="c100_cefea366">
        <source>指定部分にマスクをかける</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>指定部分にマスクをかける</translation>
    </message>
    <message id="c100_25396982">
        <source>テキストをそのまま表示する</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>テキストをそのまま表示する</translation>
    </message>
    <message id="c100_2df737b5">
        <source>前回終了時の項目から表示する</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>前回終了時の項目から表示する</translation>
    </message>
    <message id="c100_db22cef4">
        <source>範囲指定記号</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>範囲指定記号</translation>
    </message>
    <message id="c100_9bdc6788">
        <source>マスク記号</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>マスク記号</translation>
    </message>
    <message id="c100_29855de6">
        <source>自動表示間隔</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>自動表示間隔</translation>
    </message>
    <message id="c100_3bbcab1b">
        <source>１秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>１秒</translation>
    </message>
    <message id="c100_b3bda0a6">
        <source>２秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>２秒</translation>
    </message>
    <message id="c100_f3e794d8">
        <source>３秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>３秒</translation>
    </message>
    <message id="c100_315fb27f">
        <source>４秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>４秒</translation>
    </message>
    <message id="c100_fb5fe266">
        <source>５秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>５秒</translation>
    </message>
    <message id="c100_3c46c0c6">
        <source>６秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>６秒</translation>
    </message>
    <message id="c100_a7bcf76c">
        <source>７秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>７秒</translation>
    </message>
    <message id="c100_7334424a">
        <source>８秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>８秒</translation>
    </message>
    <message id="c100_c1cfe418">
        <source>９秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>９秒</translation>
    </message>
    <message id="c100_08239027">
        <source>１０秒</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>１０秒</translation>
    </message>
    <message id="c100_ce6ed0e8">
        <source>エディタ</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>エディタ</translation>
    </message>
    <message id="c100_856252cf">
        <source>変更</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>変更</translation>
    </message>
    <message id="c100_798015f9">
        <source>チェックファイルの拡張子</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>チェックファイルの拡張子</translation>
    </message>
    <message id="c100_e3b5602f">
        <source>範囲指定記号を削除したファイルも作る</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>範囲指定記号を削除したファイルも作る</translation>
    </message>
    <message id="c100_eb16d392">
        <source>ﾍﾙﾌﾟ</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>ﾍﾙﾌﾟ</translation>
    </message>
    <message id="c100_cf417ec9">
        <source>ﾊﾞｰｼﾞｮﾝ</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>ﾊﾞｰｼﾞｮﾝ</translation>
    </message>
    <message id="c100_3c7352f3">
        <source>ｷｬﾝｾﾙ</source>
        <extracomment>Caption in the options window.</extracomment>
        <translation>ｷｬﾝｾﾙ</translation>
    </message>
    <message id="c148_4cf2f543">
        <source>バージョン情報</source>
        <extracomment>Caption in the version window.</extracomment>
        <translation>バージョン情報</translation>
    </message>
    <message id="c148_78ba3adb">
        <source>アンキフダ  Ver 1.2</source>
        <extracomment>Caption in the version window.</extracomment>
        <translation>アンキフダ  Ver 1.2</translation>
    </message>
    <message id="c148_025aeb8e">
        <source>作者&#x3000;Sazanka</source>
        <extracomment>Caption in the version window.</extracomment>
        <translation>作者&#x3000;Sazanka</translation>
    </message>
    <message id="c161_a158e7b1">
        <source>ファイル相互変換－非公開版</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>ファイル相互変換－非公開版</translation>
    </message>
    <message id="c161_8941e5af">
        <source>ファイル名</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>ファイル名</translation>
    </message>
    <message id="c161_ad087912">
        <source>参照</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>参照</translation>
    </message>
    <message id="c161_d8b07614">
        <source>パスワード</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>パスワード</translation>
    </message>
    <message id="c161_77721d5d">
        <source>実行</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>実行</translation>
    </message>
    <message id="c161_eb16d392">
        <source>ﾍﾙﾌﾟ</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>ﾍﾙﾌﾟ</translation>
    </message>
    <message id="c161_8f26d438">
        <source>終了</source>
        <extracomment>Caption in the file conversion window.</extracomment>
        <translation>終了</translation>
    </message>
    <message id="c162_0e6edd62">
        <source>ファイルの削除</source>
        <extracomment>Caption in the delete-a-file window.</extracomment>
        <translation>ファイルの削除</translation>
    </message>
    <message id="c162_e721d064">
        <source>選択</source>
        <extracomment>Caption in the delete-a-file window.</extracomment>
        <translation>選択</translation>
    </message>
    <message id="c162_e9653dc3">
        <source>削除</source>
        <extracomment>Caption in the delete-a-file window.</extracomment>
        <translation>削除</translation>
    </message>
    <message id="c162_8f26d438">
        <source>終了</source>
        <extracomment>Caption in the delete-a-file window.</extracomment>
        <translation>終了</translation>
    </message>
    <message id="c162_d39287ac">
        <source>表示しているファイルを削除しないこと</source>
        <extracomment>Caption in the delete-a-file window.</extracomment>
        <translation>表示しているファイルを削除しないこと</translation>
    </message>
    <message id="c194_8b1cd0b7">
        <source>項目番号指定</source>
        <extracomment>Caption in the go-to-item window.</extracomment>
        <translation>項目番号指定</translation>
    </message>
    <message id="c194_3c7352f3">
        <source>ｷｬﾝｾﾙ</source>
        <extracomment>Caption in the go-to-item window.</extracomment>
        <translation>ｷｬﾝｾﾙ</translation>
    </message>
    <message id="c195_c9e6d38d">
        <source>学習オプション</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>学習オプション</translation>
    </message>
    <message id="c195_5129ac79">
        <source>出題順</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>出題順</translation>
    </message>
    <message id="c195_b15a9e49">
        <source>ランダムな順に表示する</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>ランダムな順に表示する</translation>
    </message>
    <message id="c195_4ea0992f">
        <source>マスクの幅</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>マスクの幅</translation>
    </message>
    <message id="c195_e01f88d0">
        <source>２バイトにつき記号１つ</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>２バイトにつき記号１つ</translation>
    </message>
    <message id="c195_8f56a697">
        <source>長さによらず記号３つ</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>長さによらず記号３つ</translation>
    </message>
    <message id="c195_e397546d">
        <source>文字の大きさ</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>文字の大きさ</translation>
    </message>
    <message id="c195_6f5de510">
        <source>標準</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>標準</translation>
    </message>
    <message id="c195_3c7352f3">
        <source>ｷｬﾝｾﾙ</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>ｷｬﾝｾﾙ</translation>
    </message>
    <message id="c195_8b25327b">
        <source>読み仮名</source>
        <translation>読み仮名</translation>
    </message>
    <message id="c195_c9351065">
        <source>表示しない</source>
        <translation>表示しない</translation>
    </message>
    <message id="c195_1fa26174">
        <source>答えだけに表示する</source>
        <translation>答えだけに表示する</translation>
    </message>
    <message id="c195_d34c3748">
        <source>カード全体に表示する</source>
        <translation>カード全体に表示する</translation>
    </message>
    <message id="c195_1db9d88d">
        <source>復習</source>
        <translation>復習</translation>
    </message>
    <message id="c195_fdf76c70">
        <source>忘れた項目を学習中にもう一度出す</source>
        <translation>忘れた項目を学習中にもう一度出す</translation>
    </message>
    <message id="c195_cd9ee723">
        <source>間に出す項目数</source>
        <translation>間に出す項目数</translation>
    </message>
    <message id="c195_55644107">
        <source>復習の時期が来た項目を先に表示する</source>
        <translation>復習の時期が来た項目を先に表示する</translation>
    </message>
    <message id="c195_8634680a">
        <source>目標の記憶率</source>
        <translation>目標の記憶率</translation>
    </message>
    <message id="c195_f580915e">
        <source>パラメータ</source>
        <translation>パラメータ</translation>
    </message>
    <message id="c195_06755552">
        <source>同期フォルダ</source>
        <translation>同期フォルダ</translation>
    </message>
    <message id="s32778">
        <source>取り込み...</source>
        <translation>取り込み...</translation>
    </message>
    <message id="s32779">
        <source>パッケージに書き出し...</source>
        <translation>パッケージに書き出し...</translation>
    </message>
    <message id="s36000">
        <source>%1 から %2 件のノートを読み、%3 行を %4 個のデッキに書き込みました (復習 %5 件)。</source>
        <translation>%1 から %2 件のノートを読み、%3 行を %4 個のデッキに書き込みました (復習 %5 件)。</translation>
    </message>
    <message id="s36001">
        <source>書き込んだデッキ: %1</source>
        <translation>書き込んだデッキ: %1</translation>
    </message>
    <message id="s36002">
        <source>音声 %1 件と画像 %2 件は取り込んでいません。</source>
        <translation>音声 %1 件と画像 %2 件は取り込んでいません。</translation>
    </message>
    <message id="s36003">
        <source>%1 (ノート %2): 999 バイトを超えるため取り込んでいません: %3</source>
        <translation>%1 (ノート %2): 999 バイトを超えるため取り込んでいません: %3</translation>
    </message>
    <message id="s36004">
        <source>%1 (ノート %2): 隠す語がないため取り込んでいません: %3</source>
        <translation>%1 (ノート %2): 隠す語がないため取り込んでいません: %3</translation>
    </message>
    <message id="s36005">
        <source>%1 を取り込めませんでした: %2</source>
        <translation>%1 を取り込めませんでした: %2</translation>
    </message>
    <message id="s36006">
        <source>取り込み中… %1%</source>
        <translation>取り込み中… %1%</translation>
    </message>
    <message id="s36010">
        <source>zip 形式のパッケージではないか、壊れています</source>
        <translation>zip 形式のパッケージではないか、壊れています</translation>
    </message>
    <message id="s36011">
        <source>ファイルの数が多すぎます</source>
        <translation>ファイルの数が多すぎます</translation>
    </message>
    <message id="s36012">
        <source>暗号化されています</source>
        <translation>暗号化されています</translation>
    </message>
    <message id="s36013">
        <source>展開すると大きすぎるファイルがあります</source>
        <translation>展開すると大きすぎるファイルがあります</translation>
    </message>
    <message id="s36014">
        <source>中のファイルが壊れています</source>
        <translation>中のファイルが壊れています</translation>
    </message>
    <message id="s36015">
        <source>コレクションがありません</source>
        <translation>コレクションがありません</translation>
    </message>
    <message id="s36016">
        <source>このプログラムの知らない版のパッケージです</source>
        <translation>このプログラムの知らない版のパッケージです</translation>
    </message>
    <message id="s36017">
        <source>データベースが壊れているか、暗号化されています (%1)</source>
        <translation>データベースが壊れているか、暗号化されています (%1)</translation>
    </message>
    <message id="s36018">
        <source>このプログラムの知らない版のコレクションです (版 %1)</source>
        <translation>このプログラムの知らない版のコレクションです (版 %1)</translation>
    </message>
    <message id="s36019">
        <source>フィールドのないノートタイプがあります (%1)</source>
        <translation>フィールドのないノートタイプがあります (%1)</translation>
    </message>
    <message id="s36020">
        <source>ノートが多すぎます (%1 件、上限 %2 件)</source>
        <translation>ノートが多すぎます (%1 件、上限 %2 件)</translation>
    </message>
    <message id="s36021">
        <source>取り込める行がありません</source>
        <translation>取り込める行がありません</translation>
    </message>
    <message id="s36022">
        <source>デッキを書き込めませんでした: %1</source>
        <translation>デッキを書き込めませんでした: %1</translation>
    </message>
    <message id="s36023">
        <source>復習の記録に書き込めませんでした: %1</source>
        <translation>復習の記録に書き込めませんでした: %1</translation>
    </message>
    <message id="s36024">
        <source>読み込めません: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message id="s36030">
        <source>取り込むファイル</source>
        <translation>取り込むファイル</translation>
    </message>
    <message id="s36031">
        <source>デッキを置くフォルダ</source>
        <translation>デッキを置くフォルダ</translation>
    </message>
    <message id="s36032">
        <source>パッケージとテキスト (*.apkg *.colpkg *.txt *.tsv)</source>
        <translation>パッケージとテキスト (*.apkg *.colpkg *.txt *.tsv)</translation>
    </message>
    <message id="s36033">
        <source>書き出すパッケージ</source>
        <translation>書き出すパッケージ</translation>
    </message>
    <message id="s36034">
        <source>パッケージ (*.apkg)</source>
        <translation>パッケージ (*.apkg)</translation>
    </message>
    <message id="s36035">
        <source>%1 行と復習 %2 件を書き出しました: %3</source>
        <translation>%1 行と復習 %2 件を書き出しました: %3</translation>
    </message>
    <message id="s36036">
        <source>%1 を書き出せませんでした: %2</source>
        <translation>%1 を書き出せませんでした: %2</translation>
    </message>
    <message id="s32780">
        <source>読み上げる	R</source>
        <extracomment>A command of the card&apos;s right-click menu. After the tab comes its key, which stays &quot;R&quot;.</extracomment>
        <translation>読み上げる	R</translation>
    </message>
    <message id="s35200">
        <source>カードを読み上げるには、パッケージ %1 が必要です（sudo apt install %1）。このまま読み上げなしで表示します。</source>
        <translation>カードを読み上げるには、パッケージ %1 が必要です（sudo apt install %1）。このまま読み上げなしで表示します。</translation>
    </message>
    <message id="s35201">
        <source>読み上げの音声を作れませんでした。
%1</source>
        <translation>読み上げの音声を作れませんでした。
%1</translation>
    </message>
    <message id="s35202">
        <source>R キーで読み上げ（隠れた語は無音）</source>
        <extracomment>Tooltip of the card&apos;s text.</extracomment>
        <translation>R キーで読み上げ（隠れた語は無音）</translation>
    </message>
    <message id="c195_8315bfb7">
        <source>読み上げ</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>読み上げ</translation>
    </message>
    <message id="c195_aa96ed1c">
        <source>キーでだけ読み上げる</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>キーでだけ読み上げる</translation>
    </message>
    <message id="c195_b80a63d8">
        <source>表示したとき読み上げる</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>表示したとき読み上げる</translation>
    </message>
    <message id="c195_c780b113">
        <source>空欄を開いたとき読み上げる</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>空欄を開いたとき読み上げる</translation>
    </message>
    <message id="c195_a55b945e">
        <source>表示したときと空欄を開いたとき</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>表示したときと空欄を開いたとき</translation>
    </message>
    <message id="c195_7cab7a9b">
        <source>見えている語のアクセントを表示する</source>
        <extracomment>Caption in the study options window.</extracomment>
        <translation>見えている語のアクセントを表示する</translation>
    </message>
</context>
</TS>

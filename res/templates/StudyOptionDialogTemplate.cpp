#include "templates/StudyOptionDialogTemplate.h"

using namespace Qt::StringLiterals;

namespace res {

const DialogTemplate &StudyOptionDialogTemplate()
{
    using K = ControlKind;
    using F = ControlFlag;

    static const DialogTemplate study{
        .id = StudyOptionDialogTemplateId,
        .caption = u"学習オプション"_s,
        .fontFace = u"ＭＳ Ｐゴシック"_s,
        .pointSize = 9,
        .size = QSize(180, 142),
        .controls =
            {
                // id, kind, caption, x, y, width, height, flags, image, list entries
                {1061, K::CheckBox, u"ランダムな順に表示する"_s, QRect(14, 17, 150, 10),
                 F::TabStop},
                {1062, K::RadioButton, u"２バイトにつき記号１つ"_s, QRect(14, 50, 150, 10),
                 F::Group},
                {1063, K::RadioButton, u"長さによらず記号３つ"_s, QRect(14, 64, 150, 10)},
                {1064,
                 K::DropDownCombo,
                 {},
                 QRect(74, 84, 50, 80),
                 F::TabStop | F::VScroll,
                 0,
                 {u"標準"_s, u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"12"_s, u"14"_s, u"16"_s, u"18"_s,
                  u"20"_s, u"24"_s, u"28"_s, u"32"_s, u"36"_s, u"40"_s, u"48"_s, u"60"_s, u"72"_s}},
                {1071,
                 K::DropDownCombo,
                 {},
                 QRect(74, 102, 100, 60),
                 F::TabStop | F::VScroll,
                 0,
                 {u"表示しない"_s, u"答えだけに表示する"_s, u"カード全体に表示する"_s}},
                {IdOk, K::DefaultPushButton, u"OK"_s, QRect(86, 123, 40, 14), F::TabStop},
                {IdCancel, K::PushButton, u"ｷｬﾝｾﾙ"_s, QRect(134, 123, 40, 14), F::TabStop},
                {NoId, K::GroupBox, u"出題順"_s, QRect(5, 5, 170, 28)},
                {NoId, K::GroupBox, u"マスクの幅"_s, QRect(5, 38, 170, 40)},
                {NoId, K::StaticRight, u"文字の大きさ"_s, QRect(5, 86, 62, 8)},
                {NoId, K::StaticRight, u"読み仮名"_s, QRect(5, 104, 62, 8)},
            },
    };
    return study;
}

} // namespace res

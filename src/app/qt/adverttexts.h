// Built-in texts of the two advert dialogs, which have no language-file keys, with their
// positions in dialog units, as the dialog templates give them.
#pragma once

namespace ralvik::advert {

struct StaticText {
    int x, y, width, height;
    const char* text;
};

inline constexpr StaticText kInfoReklamaTexts[] = {
    {83, 18, 150, 8, "Н А З В А Н И Е   В А Ш Е Й   Ф И Р М Ы"},
    {139, 36, 97, 8, "E-MAIL (xxx@xxx.xx)"},
    {139, 52, 143, 8, "Ссылка на Вашу страницу (www.xxx.xx)"},
    {139, 72, 97, 8, "Телефон (xx-xx-xx)"},
    {139, 90, 109, 8, "Адрес (ул.xxx д.xx)"},
    {16, 108, 182, 8, "Информация о фирме, деятельности и т.д."},
    {57, 129, 216, 8, "З Д Е С Ь   М О Г Л А   Б Ы   Б Ы Т Ь   В А Ш А   Р Е К Л А М А"},
    {16, 155, 142, 8, "По всем вопросам обращаться на адрес"},
    {16, 186, 144, 8, "Дополнительно размещение информации:"},
    {37, 201, 126, 8, "- на стартовой странице программы;"},
    {37, 216, 76, 8, "- на сайте программы;"},
};

inline constexpr StaticText kRekRadioligaTexts[] = {
    {104, 23, 236, 19, "Белорусский журнал «Радиолюбитель», разработки и радиосхемы от бытовой техники до профессиональной, справочники элементной"},
    {104, 40, 239, 18, "радиоэлектронной базы, отечественные и импортные радиоустройства, радиосвязь на коротких, ультракоротких "},
    {104, 56, 238, 16, "волнах и аппаратура, спутниковое, обычное и кабельное ТВ, история радиоэлектроники и радиолюбительства и др."},
    {104, 81, 212, 11, "Телефоны и факс редакции — в выходных данных журнала"},
    {167, 98, 138, 8, "и на сайте журнала"},
    {104, 118, 229, 8, "Почтовый адрес редакции — на сайте журнала"},
};

inline constexpr const char* kInfoReklamaCaption = "Информация для рекламодателей";
inline constexpr const char* kRekRadioligaCaption = "Белорусский журнал «Радиолюбитель»";
// The about box's mail subject; the current version follows it.
inline constexpr const char* kAboutMailSubject = "Предложения, пожелания, замечания по программе Ralvik ";
// The advertising mail's subject, ending in a blank, with no version after it.
inline constexpr const char* kAdvertMailSubject = "Размещение рекламы в программе Ralvik ";
inline constexpr const char* kMagazineSiteTip = "Сайт журнала";

}  // namespace ralvik::advert

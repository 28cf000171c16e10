// "Обратное преобразование" (32992): the view's command that turns a value typed in the
// "CObPreobR" dialog into the colour bands of the current GOST/62 IEC resistor screen.
#include "marking/reverse.h"
#include "platform/host.h"
#include "platform/notifier.h"
#include "view/modecommandids.h"
#include "view/ralvikview.h"

namespace ralvik {

void CRalvikView::OnReverseConversion() {
    const int bands = ReverseBandCount(m_variant);
    // The command is available on the GOST/62 IEC band screens only.
    if (m_kind != kKindResistor || m_standard != kStdGost || bands == 0) return;

    ReverseRequest& exchange = ObPreobRExchange();
    exchange = ReverseRequest{};
    exchange.bandCount = bands;
    if (platform::GetHost().RunDialog("CObPreobR") != platform::IDOK) return;

    const ReverseResult result = ConvertToBands(exchange);
    if (!result.ok) {
        // The entry stays as it was: a marking is only shown complete when it names the value.
        const std::string caption = m_texts["attention"].empty() ? std::string("Ralvik") : m_texts["attention"];
        platform::MessageBox(result.error, caption, platform::MB_ICONINFORMATION);
        return;
    }
    for (int i = 0; i < bands; ++i) m_colour[i] = result.colours[i];
    m_markPos = kMarkComplete;
    m_reverse = 1;
    Invalidate();
}

}  // namespace ralvik

// What the control set offers the driver for looking into a printer: a stored secret's state, and a trace of
// a device mode.
#include "common/text.h"
#include "common/trace.h"
#include "controlset/profile_control_set.h"
#include "store/stored_secret.h"

namespace {

// The names are converted within each trace call, so the temporary text lives until that call has
// returned.
void DumpPublicPart(PublicView part)
{
    using namespace public_part;
    DebugTrace("---- DevMode Public ----\n");
    DebugTrace("dmDeviceName [%s]\n", ToAnsi(part.GetText(kDeviceName)).data());
    // The values are matched to the format by position alone. A field added to the text needs its
    // argument at the same place and of a fitting type, here and in the calls below.
    DebugTrace("dmSpecVersion[%d] dmDriverVersion[%d] dmSize[%d] dmDriverExtra[%d]\n", part.Get(kSpecVersion),
               part.Get(kDriverVersion), part.Get(kSize), part.Get(kDriverExtra));
    DebugTrace("dmFields[%lx] dmOrientation[%d] dmPaperSize[%d] dmPaperLength[%d] dmPaperWidth[%d]\n",
               part.Get(kFields), part.Get(kOrientation), part.Get(kPaperSize), part.Get(kPaperLength),
               part.Get(kPaperWidth));
    DebugTrace("dmScale[%d] dmCopies[%d] dmDefaultSource[%d] dmPrintQuality[%d]\n", part.Get(kScale),
               part.Get(kCopies), part.Get(kDefaultSource), part.Get(kPrintQuality));
    DebugTrace("dmColor[%d] dmDuplex[%d] dmYResolution[%d] dmTTOption[%d] dmCollate[%d]\n", part.Get(kColor),
               part.Get(kDuplex), part.Get(kYResolution), part.Get(kTTOption), part.Get(kCollate));
    DebugTrace("dmFormName [%s]\n", ToAnsi(part.GetText(kFormName)).data());
    DebugTrace("dmICMMethod[%ld] dmICMIntent[%ld] dmMediaType[%ld] dmDitherType[%ld]\n", part.Get(kICMMethod),
               part.Get(kICMIntent), part.Get(kMediaType), part.Get(kDitherType));
}

void DumpMainBlock(MainView main)
{
    using namespace main_block;
    DebugTrace("---- DevMode Private ----\n");
    // Gamma and the page scale are printed with %f and so must remain floating-point fields; an
    // integer passed there would be misread.
    DebugTrace("iBrightness [%d] iContrast[%d] fGamma[%f]\n", main.Get(kBrightness), main.Get(kContrast),
               main.Get(kGamma));
    DebugTrace("Scale. Copy.wCopyCount[%d] sPageXForm.fScale[%f] wNumPage[%d]\n", main.Get(kCopyCount),
               main.Get(kPageScale), main.Get(kPagesPerSheet));
}

}  // namespace

// True when the value holds a secret whose lock has not been lifted.
bool ApiControlSetProfil::ReadScrambledFlag(const char* name)
{
    const bool hasSecret = HasStoredSecret(Data(), name);
    // The main block is told either way, so a flag left from an earlier call does not survive a
    // missing secret.
    m_env.main.Set(main_block::kHasSecret, hasSecret);
    // Without a secret the unlocked flag is left untouched.
    if (!hasSecret)
        return false;
    const bool unlocked = m_env.main.IsSet(main_block::kUnlocked);
    // Writing the tested value back leaves a plain true or false in the field. With a stored
    // secret, a set flag makes the method return false and a clear one true.
    m_env.main.Set(main_block::kUnlocked, unlocked);
    return !unlocked;
}

void ApiControlSetProfil::DumpDevMode(DevModeView devMode)
{
    // The public part comes first, then a blank line and the private main block; nothing in the
    // device mode is changed.
    DumpPublicPart(devMode.Public());
    DebugTrace("\n");
    DumpMainBlock(devMode.Main());
}

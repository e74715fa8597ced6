#pragma once

namespace Tessarune {

/// The cover pauses all sound before an ad. Every end of a show must call this, whether or not an ad was shown.
void ResumeSoundAfterAd();

}  // namespace Tessarune

#pragma once
// Window translation: every text-bearing property of the components that `root`
// owns, directly or through owned components, passes through TranslateText and
// the result is written back. The walk is breadth-first, each component's owned
// components from the last to the first; a form given as root has its caption
// translated first. An EInOutError of a dictionary write ends the walk and
// travels on; what was not treated yet keeps its German texts.
namespace vcl {
class TComponent;
}

namespace translation {

void TranslateComponents(vcl::TComponent* root);

}  // namespace translation

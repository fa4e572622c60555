#pragma once
// Whether a load case holds service (characteristic) loads or ultimate (design) loads. The soil is judged
// under service loads only; the concrete of the shaft under either, each against its own limit.

enum class CaseKind {
    Service,   // ELS: the kind of every case typed or saved before kinds existed
    Ultimate,  // ELU: the loads already carry their load factors
};

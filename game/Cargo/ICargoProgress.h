#pragma once
// ICargoProgress: what the cargo heap needs of the popup that shows its sweep: the fill of its
// progress and a way to close it. The popup's view implements it.
class ICargoProgress {
public:
    virtual ~ICargoProgress() = default;
    virtual void ShowProgress(float fill) = 0;  // 0 to 1
    virtual void CloseProgress() = 0;
};

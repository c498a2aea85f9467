#pragma once

#include "core/board/BaseBoard.h"

class SelectLangDialog;

/// The board of the first scene. It offers the languages until one is stored, and then asks for the map.
class LoadingBoard : public BaseBoard {
public:
    static void Describe(engine::Fields<LoadingBoard>& fields);
    LoadingBoard() : BaseBoard(BoardType::LOADING_BOARD) {}

    void Start() override;
    void Update() override;
    void Init() override;

private:
    void OfferLanguages();

    bool m_needLoadScene = true;
    engine::Ref<engine::Object> m_selectLangRootObj;
    engine::Ref<SelectLangDialog> m_selectLangDialog;
};

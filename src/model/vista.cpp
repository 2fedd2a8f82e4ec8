#include "model/vista.h"

#include <array>
#include <cstdint>

#include "model/celle.h"

namespace orv {

std::string_view TestoCandidati(std::string_view ridotto, std::string& buf) {
  if (ridotto.size() <= 5) return ridotto;
  buf.assign(ridotto.data(), 5);
  buf += ' ';
  buf.append(ridotto.data() + 5, ridotto.size() - 5);
  return buf;
}

void ScaricaOpzioniTentativo(Gioco& g) {
  for (int i = g.f.cv1.upperBound() - 1; i >= 1; --i) g.f.cv1.unload(i);
  g.partita.NumOpzioniTentativo = 0;
}

void ChiudiCorrezione(Gioco& g) {
  for (int i = g.f.cM.upperBound() - 1; i >= 1; --i) g.f.cM.unload(i);
  g.f.CorCanF.setVisible(false);
  g.correzione.Casella = kNessunaCella;
  // Also what gives the panel back after the error report: the Flash reload chooses "Tutti",
  // and the verification that follows the cancellation of the moves ends on "Nessuno".
  g.consigli.ModoConsigli = true;
}

void SpuntaModoVista(Gioco& g, const MenuItem& scelto) {
  Form1& f = g.f;
  for (MenuItem* m : {&f.mSugge0, &f.mSugge1, &f.mSugge2, &f.mSugge6, &f.mSugge8})
    m->setChecked(m == &scelto);
}

void MostraCandidati(Gioco& g) {
  const ModoVista v = g.Vista();
  if (!(g.consigli.Livello == LivelloConsiglio::Dove || v == ModoVista::Tutti ||
        v == ModoVista::SuDoppiette || v == ModoVista::SuTutti))
    return;
  ScriviCandidati(g);
}

namespace {

// The text of a candidate mask (bits 1..9) as a cell shows it (see TestoCandidati), in a table
// that lives as long as the program: a held-back label write keeps a view of it.
std::string_view TestoDellaMaschera(std::uint16_t m) {
  static constexpr auto kTesti = [] {
    // Nine digits and the blank after the fifth; the last byte holds the length.
    std::array<std::array<char, 11>, 512> t{};
    for (unsigned i = 0; i < 512; ++i) {
      int n = 0, cifre = 0;
      for (int d = 1; d <= 9; ++d) {
        if (!(i >> (d - 1) & 1)) continue;
        if (cifre++ == 5) t[i][n++] = ' ';
        t[i][n++] = static_cast<char>('0' + d);
      }
      t[i][10] = static_cast<char>(n);
    }
    return t;
  }();
  const auto& t = kTesti[m >> 1 & 0x1FF];
  return std::string_view(t.data(), static_cast<std::size_t>(t[10]));
}

}  // namespace

void ScriviCandidati(Gioco& g) {
  const Font carattere = CarattereCandidati(g);
  const TestiCandidati& can = g.griglia.Can;
  EtichetteSospese& s = g.cache.Sospese;
  std::string buf;
  for (int i = 0; i < kCelle; ++i) {
    if (g.HaValore(i)) continue;
    Label& l = g.f.caN[i];
    // While label writes are held back, a text in the program's form waits with them: the
    // verification writes these texts when it starts and when it ends, and empties every one of
    // those labels again before anybody sees them.
    if (s.attive && can.canonico(i)) {
      s.tipo[i] = EtichetteSospese::Tipo::Candidati;
      s.candidati[i] = TestoDellaMaschera(can.maschera(i));
    } else {
      AnnullaSospesa(g, i);
      l.setCaption(TestoCandidati(can.ridotto(i), buf));
    }
    l.setFont(carattere);
  }
}

void PulisciCaselle(Gioco& g) {
  for (int i = 0; i < kCelle; ++i) {
    g.f.caN[i].setBackColor(kBianco);
    g.f.caN[i].setBorder(false);
  }
  g.partita.SfondoCursore = kBianco;
}

void NascondiCandidati(Gioco& g) {
  for (int i = 0; i < kCelle; ++i)
    if (!g.HaValore(i)) {
      AnnullaSospesa(g, i);
      g.f.caN[i].setCaption("");
    }
}

void Messaggio(Gioco& g, std::span<const std::string> righe) {
  g.f.ListCons.clear();
  for (const std::string& r : righe) g.f.ListCons.addItem(r);
}

void ProntoConsigli(Gioco& g) {
  Form1& f = g.f;
  for (int i = 0; i < kCelle; ++i) {
    Label& l = f.caN[i];
    if (g.HaValore(i)) {
      l.setCaption(std::string(1, g.griglia.Cifra[i]));
    } else {
      l.setCaption("");
      l.setBorder(false);
    }
  }
  f.CorVF.setVisible(false);
  ScaricaOpzioniTentativo(g);
  f.ListCons.clear();
  f.ListCons.addItem("PRONTO PER I CONSIGLI");
  for (int i = 0; i < kCelle; ++i) f.caN[i].setBackColor(kBianco);
  g.consigli.ModoConsigli = true;
  f.VaiTenta.setEnabled(false);
  f.VaiTenta.setBackColor(kFacciaPulsante);
  f.AppTenta.setEnabled(false);
  for (Button* b : {&f.Cons1, &f.Cons2, &f.Cons3}) b->setEnabled(true);
}

void AggiornaPannello(Gioco& g) {
  g.platform.repaintNow();
}

}  // namespace orv

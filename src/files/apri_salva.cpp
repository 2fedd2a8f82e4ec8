#include "files/apri_salva.h"

#include <algorithm>
#include <cctype>

#include "creation/crea.h"
#include "files/ss.h"
#include "files/sud.h"
#include "files/testo_schema.h"
#include "model/azzera.h"
#include "model/registro.h"
#include "model/vista.h"
#include "verification/verifica.h"

namespace orv {

namespace {

// The name a message gives a file: its last path component.
// The file named on a line of a message.
std::string NomeRiga(const std::string& percorso) {
  return "  " + NomeFileMostrato(percorso);
}

std::string TitoloConFile(const std::string& percorso) {
  return std::string(kTitoloFinestra) + " - Sudoku file=" + percorso;
}

// Makes the folder of the file commands the current one, taking the current one at the first.
void EntraInCartella(Gioco& g) {
  StatoFile& s = g.file;
  if (s.CartellaLavoro.empty()) s.CartellaLavoro = g.platform.currentFolder();
  g.platform.setCurrentFolder(s.CartellaLavoro);
}

}  // namespace

bool HaEstensione(std::string_view percorso, std::string_view estensione) {
  if (percorso.size() < estensione.size()) return false;
  const std::string_view fine = percorso.substr(percorso.size() - estensione.size());
  for (std::size_t i = 0; i < fine.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(fine[i])) !=
        std::tolower(static_cast<unsigned char>(estensione[i])))
      return false;
  return true;
}

bool FileSS(const std::string& percorso) {
  return HaEstensione(percorso, ".ss");
}

bool FileTesto(const std::string& percorso) {
  return HaEstensione(percorso, ".txt") || HaEstensione(percorso, ".sdk");
}

int UltimaRigaPiena(const RigheRecord& righe, int n) {
  int i = n - 1;
  while (i >= 0 && Trim(righe[i]).empty()) --i;
  return i;
}

GiocoLetto LeggiGioco(const std::string& percorso, const std::function<void()>& evento) {
  std::string testo;
  switch (LeggiFile(percorso, testo)) {
    case EsitoLettura::NonLeggibile:
      return {{}, 0, {"FILE NON APERTO", "- non riesco a leggere il file", NomeRiga(percorso)}};
    case EsitoLettura::TroppoGrande:
      return {{},
              0,
              {"FILE NON APERTO", "- il file supera gli 8 KB: non è un", "  gioco salvato.",
               NomeRiga(percorso)}};
    case EsitoLettura::Letto:
      break;
  }
  const FormaFile forma =
      FileTesto(percorso) ? FormaFile::Testo : (FileSS(percorso) ? FormaFile::SS : FormaFile::Sud);
  return LeggiTestoGioco(testo, forma, percorso, evento);
}

GiocoLetto LeggiTestoGioco(std::string_view testo, FormaFile forma, const std::string& percorso,
                           const std::function<void()>& evento) {
  GiocoLetto l;
  // A schema in one of the forms people copy puzzles in is read as such whatever the file's
  // name: a grid of dots is never read as a game file's rows with dots for values. A game file
  // (quoted rows, origins, candidates) is no such text, and is read as the game file it is.
  const SchemaLetto schema = LeggiTestoSchema(testo);
  if (schema.errore.empty()) {
    for (int r = 0; r < 9; ++r) {
      std::string riga = schema.schema.substr(r * 9, 9);
      std::replace(riga.begin(), riga.end(), '.', ' ');
      l.righe[r] = std::move(riga);
    }
    l.n = 9;
    return l;
  }
  if (forma == FormaFile::Testo) {
    l.errore = {"FILE NON APERTO"};
    l.errore.insert(l.errore.end(), schema.errore.begin(), schema.errore.end());
    l.errore.push_back(NomeRiga(percorso));
    return l;
  }
  l.n = forma == FormaFile::SS ? LeggiSS(testo, l.righe, evento) : LeggiCampiSud(testo, l.righe);
  if (l.n < 0) {
    l.n = 0;
    l.righe = {};
    l.errore = {"FILE NON APERTO", "- il file ha più di 27 righe: non è", "  un gioco salvato.",
                NomeRiga(percorso)};
    return l;
  }
  bool valori = false;
  for (int r = 0; r < 9 && r < l.n; ++r) valori = valori || !Trim(l.righe[r]).empty();
  if (!valori)
    l.errore = {"FILE NON APERTO", "- nel file non c'è alcun valore", "  dello schema.",
                NomeRiga(percorso)};
  return l;
}

void RipristinaLetto(Gioco& g, GiocoLetto letto) {
  RegistroFlash& r = g.registro;
  for (int i = 0; i < letto.n; ++i) r.RigheDati[i] = std::move(letto.righe[i]);
  r.RigheUsate = letto.n;
  RipristinaFlash(g);
}

EsitoVerifica CaricaGioco(Gioco& g, GiocoLetto letto) {
  Form1& f = g.f;
  RegistroFlash& r = g.registro;
  const int n = letto.n;
  RipristinaLetto(g, std::move(letto));
  // The counter shows the values read, also when the verification stops at once on two equal
  // ones.
  f.Fatti.setCaption(std::to_string(g.griglia.Riempite));
  f.caption = TitoloConFile(g.file.NomeSchema);
  r.Ricaricato = true;
  for (int i = 0; i < kRigheRecord; ++i) r.RigheDatiCopia[i] = i < n ? r.RigheDati[i] : "";
  r.RigheLette = UltimaRigaPiena(r.RigheDati, n);

  DatIniz_Click(g);
  const EsitoVerifica esito = Gioca_Click(g);
  // The candidates and colours saved with the game come back over those of the verification;
  // a game the verification refused keeps its report (a failed one was reset already).
  if (r.RigheLette > 17 && esito.tipo == EsitoVerifica::Tipo::Riuscita) {
    RipristinaFile(g);
    // The verification cleared what it takes for its own placements (values a file marks "c")
    // and counted without them; the file brought them back.
    f.Fatti.setCaption(std::to_string(g.griglia.Riempite));
  }
  r.Ricaricato = false;
  return esito;
}

void Apri_Click(Gioco& g) {
  Form1& f = g.f;
  // The reset comes first: a cancelled dialog leaves an empty game.
  Azzera(g);
  EntraInCartella(g);
  if (!g.creazione.InCreazione)
    for (int c = 0; c < kCelle; ++c) f.caN[c].setVisible(true);

  FileDialog d;
  d.title = kTitoloApri;
  d.filter = (f.mUsaSS.checked() ? std::string(kFiltroSS) + "|" + kFiltroSud
                                 : std::string(kFiltroSud) + "|" + kFiltroSS) +
             "|" + kFiltroTesto;
  d.initialFolder = g.file.CartellaLavoro;
  g.file.NomeSchema = g.platform.openFileDialog(d).value_or("");
  if (Trim(g.file.NomeSchema).empty()) return;

  // The file is read and checked whole before any of it reaches the record: a refused file
  // leaves nothing of itself behind.
  GiocoLetto letto = LeggiGioco(g.file.NomeSchema, [&g] { g.platform.processEvents(); });
  if (!letto.errore.empty()) {
    Messaggio(g, letto.errore);
    g.file.NomeSchema = "";
    return;
  }

  CaricaGioco(g, std::move(letto));
}

std::string NomeDaProporre(Gioco& g) {
  StatoFile& s = g.file;
  std::string nome;
  if (!Trim(s.NomeSchema).empty()) {
    nome = NomeFileMostrato(s.NomeSchema);
  } else {
    ++g.creazione.NumSchemi;
    nome = "Nuovo" + std::to_string(g.creazione.NumSchemi);
  }
  const std::size_t punto = nome.find('.');
  if (punto != std::string::npos) nome.resize(punto);
  return nome;
}

bool SalvaGioco(Gioco& g) {
  Form1& f = g.f;
  StatoFile& s = g.file;
  RegistroFlash& r = g.registro;
  r.InSalvataggio = true;
  RegistraStato(g);
  EntraInCartella(g);

  const bool ss = f.mUsaSS.checked();
  s.NomeSchema = NomeDaProporre(g) + (ss ? ".ss" : ".sud");
  s.NomeProposto = s.NomeSchema;

  FileDialog d;
  d.title = kTitoloSalva;
  d.filter = ss ? kFiltroSS : kFiltroSud;
  d.initialFolder = s.CartellaLavoro;
  d.fileName = s.NomeProposto;
  std::string percorso = g.platform.saveFileDialog(d).value_or("");
  if (Trim(percorso).empty()) {
    s.NomeSchema = s.NomeProposto;
    r.InSalvataggio = false;
    return false;
  }

  const std::string estensione = ss ? ".ss" : ".sud";
  if (!percorso.ends_with(estensione)) percorso += estensione;
  const bool scritto = ss ? ScriviFileSicuro(percorso, TestoSS(r.RigheDati))
                          : ScriviRigheSud(percorso, std::span<const std::string>(
                                                         r.RigheDati.data(),
                                                         static_cast<std::size_t>(r.RigheUsate)));
  r.InSalvataggio = false;
  if (!scritto) {
    // The old file is as it was, and so is the game; the name is the one proposed, as after a
    // cancelled dialog.
    s.NomeSchema = s.NomeProposto;
    Messaggio(g, {"FILE NON SALVATO", "- non riesco a scrivere il file",
                  "  " + NomeFileMostrato(percorso), "- il gioco resta com'era; un file con",
                  "  lo stesso nome non è stato toccato."});
    return false;
  }
  s.NomeSchema = percorso;
  f.caption = TitoloConFile(percorso);
  return true;
}

void Salva_Click(Gioco& g) {
  SalvaGioco(g);
}

void mUsaSS_Click(Gioco& g) {
  g.f.mUsaSS.setChecked(!g.f.mUsaSS.checked());
}

}  // namespace orv

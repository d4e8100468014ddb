/*
 * Holds fixed bilingual word lists for naming synthetic repertory content, and turns an index into
 * a name. The constructor converts each UTF-8 constant list once into Windows-1252 members. After
 * that, the index methods (capitulo, rubrica, subrubrica, medicamento and the rest) depend only on
 * their index. Indices past a base list combine base entries with qualifiers, regions or a number
 * suffix. The numero...Distintos methods report how many indices yield different text before the
 * combinations start to repeat. The perfil... methods and textoRelacao draw from a
 * GeradorAleatorio passed by reference, so their text depends on that generator's state and on the
 * order in which they are called.
 */
#include "gerador/VocabularioSintetico.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "model/Codificacao.h"
#include "model/Texto.h"

// The lists are written in UTF-8 here and converted once to Windows-1252.
namespace {

using Par = std::pair<std::string_view, std::string_view>;

// Converts each (English, Portuguese) pair in list order, so position k of the result matches
// position k of the constant array; the index methods below rely on that.
std::vector<ParTextos> converter(std::span<const Par> lista) {
    std::vector<ParTextos> pares;
    pares.reserve(lista.size());
    for (const auto& [ingles, portugues] : lista) pares.push_back({utf8ParaCp1252(ingles), utf8ParaCp1252(portugues)});
    return pares;
}

// Same as the pair overload for single-language lists: position k of the result is entry k of
// lista after conversion.
std::vector<std::string> converter(std::span<const std::string_view> lista) {
    std::vector<std::string> textos;
    textos.reserve(lista.size());
    for (std::string_view texto : lista) textos.push_back(utf8ParaCp1252(texto));
    return textos;
}

// Takes the string by value, runs paraMinusculas on that copy and returns it, so the caller's
// string is left as it was; callers pass freshly built temporaries.
std::string minusculas(std::string texto) {
    paraMinusculas(texto);
    return texto;
}

// Joins n distinct entries of lista drawn from aleatorio with ", ".
std::string juntarSorteados(const std::vector<std::string>& lista, GeradorAleatorio& aleatorio, int n) {
    // Positions already taken; searched linearly, which is cheap because n stays small in every
    // caller here.
    std::vector<std::size_t> usados;
    std::string resultado;
    // Stops after n entries or once every entry is used, whichever comes first. So n larger than
    // the list yields the whole list, and an empty list yields "" without ever drawing.
    for (int k = 0; k < n && usados.size() < lista.size(); ++k) {
        // The draw serves as an index; a draw that lands on a used position is moved forward
        // below.
        std::size_t i = static_cast<std::size_t>(aleatorio.abaixoDe(lista.size()));
        while (std::find(usados.begin(), usados.end(), i) != usados.end()) i = (i + 1) % lista.size();
        // Recording i before appending keeps the results distinct, so the same text never appears
        // twice in one join.
        usados.push_back(i);
        if (!resultado.empty()) resultado += ", ";
        resultado += lista[i];
    }
    return resultado;
}

// Base chapter names, 60 pairs. pesoCapitulo picks out some of them by position (0, 2, 13, 14, 28,
// 30, 36, 37), so inserting or reordering entries changes which chapters get those weights.
constexpr Par kCapitulos[] = {{"Mind", "Mente"},
                              {"Vertigo", "Vertigem"},
                              {"Head", "Cabeça"},
                              {"Eye", "Olho"},
                              {"Vision", "Visão"},
                              {"Ear", "Ouvido"},
                              {"Hearing", "Audição"},
                              {"Nose", "Nariz"},
                              {"Face", "Face"},
                              {"Mouth", "Boca"},
                              {"Teeth", "Dentes"},
                              {"Throat", "Garganta"},
                              {"External throat", "Garganta externa"},
                              {"Stomach", "Estômago"},
                              {"Abdomen", "Abdômen"},
                              {"Rectum", "Reto"},
                              {"Stool", "Fezes"},
                              {"Bladder", "Bexiga"},
                              {"Kidneys", "Rins"},
                              {"Prostate gland", "Próstata"},
                              {"Urethra", "Uretra"},
                              {"Urine", "Urina"},
                              {"Genitalia male", "Genitais masculinos"},
                              {"Genitalia female", "Genitais femininos"},
                              {"Larynx and trachea", "Laringe e traqueia"},
                              {"Respiration", "Respiração"},
                              {"Cough", "Tosse"},
                              {"Expectoration", "Expectoração"},
                              {"Chest", "Peito"},
                              {"Back", "Costas"},
                              {"Extremities", "Extremidades"},
                              {"Sleep", "Sono"},
                              {"Dreams", "Sonhos"},
                              {"Chill", "Calafrio"},
                              {"Fever", "Febre"},
                              {"Perspiration", "Transpiração"},
                              {"Skin", "Pele"},
                              {"Generalities", "Generalidades"},
                              {"Clinical", "Clínica"},
                              {"Toxicity", "Toxicidade"},
                              {"Blood", "Sangue"},
                              {"Bones", "Ossos"},
                              {"Glands", "Glândulas"},
                              {"Nerves", "Nervos"},
                              {"Muscles", "Músculos"},
                              {"Joints", "Articulações"},
                              {"Heart", "Coração"},
                              {"Lungs", "Pulmões"},
                              {"Liver", "Fígado"},
                              {"Spleen", "Baço"},
                              {"Veins", "Veias"},
                              {"Lymphatics", "Linfáticos"},
                              {"Hair", "Cabelos"},
                              {"Nails", "Unhas"},
                              {"Tongue", "Língua"},
                              {"Gums", "Gengivas"},
                              {"Lips", "Lábios"},
                              {"Eyelids", "Pálpebras"},
                              {"Scalp", "Couro cabeludo"},
                              {"Hands", "Mãos"}};

// Base rubric names, 103 pairs. They seed rubrica, sinonimo and tema, and their first 20 entries
// are the pool for perfilMental, so changing the count shifts every derived index.
constexpr Par kRubricas[] = {{"Anxiety", "Ansiedade"},
                             {"Fear", "Medo"},
                             {"Anger", "Raiva"},
                             {"Sadness", "Tristeza"},
                             {"Weeping", "Choro"},
                             {"Irritability", "Irritabilidade"},
                             {"Restlessness", "Inquietação"},
                             {"Confusion", "Confusão"},
                             {"Delusions", "Ilusões"},
                             {"Dullness", "Embotamento"},
                             {"Forgetfulness", "Esquecimento"},
                             {"Jealousy", "Ciúme"},
                             {"Indifference", "Indiferença"},
                             {"Impatience", "Impaciência"},
                             {"Hurry", "Pressa"},
                             {"Loquacity", "Loquacidade"},
                             {"Sensitive", "Sensível"},
                             {"Cheerful", "Alegre"},
                             {"Company, desire for", "Companhia, desejo de"},
                             {"Grief", "Pesar"},
                             {"Pain", "Dor"},
                             {"Heat", "Calor"},
                             {"Coldness", "Frio"},
                             {"Itching", "Coceira"},
                             {"Eruptions", "Erupções"},
                             {"Swelling", "Inchaço"},
                             {"Inflammation", "Inflamação"},
                             {"Discharge", "Secreção"},
                             {"Dryness", "Secura"},
                             {"Numbness", "Dormência"},
                             {"Heaviness", "Peso"},
                             {"Weakness", "Fraqueza"},
                             {"Trembling", "Tremor"},
                             {"Cramps", "Cãibras"},
                             {"Burning", "Queimação"},
                             {"Congestion", "Congestão"},
                             {"Constriction", "Constrição"},
                             {"Pulsation", "Pulsação"},
                             {"Redness", "Vermelhidão"},
                             {"Paleness", "Palidez"},
                             {"Ulcers", "Úlceras"},
                             {"Hemorrhage", "Hemorragia"},
                             {"Nausea", "Náusea"},
                             {"Vomiting", "Vômito"},
                             {"Appetite", "Apetite"},
                             {"Thirst", "Sede"},
                             {"Eructations", "Eructações"},
                             {"Flatulence", "Flatulência"},
                             {"Distension", "Distensão"},
                             {"Diarrhea", "Diarreia"},
                             {"Constipation", "Constipação"},
                             {"Hoarseness", "Rouquidão"},
                             {"Sneezing", "Espirros"},
                             {"Catarrh", "Catarro"},
                             {"Obstruction", "Obstrução"},
                             {"Sleeplessness", "Insônia"},
                             {"Sleepiness", "Sonolência"},
                             {"Faintness", "Desmaio"},
                             {"Stiffness", "Rigidez"},
                             {"Paralysis", "Paralisia"},
                             {"Convulsions", "Convulsões"},
                             {"Emaciation", "Emagrecimento"},
                             {"Induration", "Endurecimento"},
                             {"Cracks", "Rachaduras"},
                             {"Desquamation", "Descamação"},
                             {"Warts", "Verrugas"},
                             {"Tumors", "Tumores"},
                             {"Formication", "Formigamento"},
                             {"Tension", "Tensão"},
                             {"Pressure", "Pressão"},
                             {"Menses", "Menstruação"},
                             {"Leucorrhea", "Leucorreia"},
                             {"Urging", "Urgência"},
                             {"Retention", "Retenção"},
                             {"Odor", "Odor"},
                             {"Taste", "Gosto"},
                             {"Salivation", "Salivação"},
                             {"Hiccough", "Soluço"},
                             {"Palpitation", "Palpitação"},
                             {"Oppression", "Opressão"},
                             {"Yawning", "Bocejo"},
                             {"Lachrymation", "Lacrimejamento"},
                             {"Photophobia", "Fotofobia"},
                             {"Noises", "Ruídos"},
                             {"Epistaxis", "Epistaxe"},
                             {"Discoloration", "Descoloração"},
                             {"Aversion", "Aversão"},
                             {"Desires", "Desejos"},
                             {"Sympathetic", "Compassivo"},
                             {"Suspicious", "Desconfiado"},
                             {"Obstinate", "Obstinado"},
                             {"Timidity", "Timidez"},
                             {"Contemptuous", "Desdenhoso"},
                             {"Exhaustion", "Esgotamento"},
                             {"Sensation of", "Sensação de"},
                             {"Ailments from", "Transtornos por"},
                             {"Abscess", "Abscesso"},
                             {"Agitation", "Agitação"},
                             {"Concentration difficult", "Concentração difícil"},
                             {"Dwells on past events", "Remói fatos passados"},
                             {"Haughty", "Altivo"},
                             {"Mood changeable", "Humor instável"},
                             {"Quarrelsome", "Briguento"}};

// 52 qualifiers. They are appended to rubrics, clinical entities and themes, and rubrica, sinonimo
// and tema cycle through them at index / 103.
constexpr Par kQualificadores[] = {{"burning", "ardente"},
                                   {"stitching", "em pontadas"},
                                   {"pressing", "em pressão"},
                                   {"cutting", "cortante"},
                                   {"tearing", "dilacerante"},
                                   {"dull", "surda"},
                                   {"sore", "dolorida"},
                                   {"throbbing", "latejante"},
                                   {"drawing", "repuxante"},
                                   {"cramping", "em cãibra"},
                                   {"sudden", "súbita"},
                                   {"chronic", "crônica"},
                                   {"violent", "violenta"},
                                   {"periodical", "periódica"},
                                   {"alternating", "alternante"},
                                   {"wandering", "errante"},
                                   {"spasmodic", "espasmódica"},
                                   {"nervous", "nervosa"},
                                   {"painful", "dolorosa"},
                                   {"painless", "indolor"},
                                   {"internal", "interna"},
                                   {"external", "externa"},
                                   {"intermittent", "intermitente"},
                                   {"paroxysmal", "paroxística"},
                                   {"persistent", "persistente"},
                                   {"recurrent", "recorrente"},
                                   {"extreme", "extrema"},
                                   {"slight", "leve"},
                                   {"obstinate", "obstinada"},
                                   {"anxious", "ansiosa"},
                                   {"excessive", "excessiva"},
                                   {"superficial", "superficial"},
                                   {"deep", "profunda"},
                                   {"hot", "quente"},
                                   {"cold", "fria"},
                                   {"acrid", "acre"},
                                   {"bloody", "sanguinolenta"},
                                   {"offensive", "fétida"},
                                   {"yellow", "amarela"},
                                   {"green", "esverdeada"},
                                   {"white", "branca"},
                                   {"watery", "aquosa"},
                                   {"thick", "espessa"},
                                   {"in spots", "em manchas"},
                                   {"as from a blow", "como por pancada"},
                                   {"as if bruised", "como se contundido"},
                                   {"with anguish", "com angústia"},
                                   {"with heat", "com calor"},
                                   {"with chilliness", "com friorência"},
                                   {"of children", "das crianças"},
                                   {"of old people", "dos idosos"},
                                   {"of women", "das mulheres"}};

// One subrubric phrase plus the modality category it carries. The category is copied unchanged
// into TextoSubrubrica by the constructor.
struct FraseSubrubrica {
    std::string_view ingles;
    std::string_view portugues;
    CategoriaModalidade categoria;
};

// Short aliases that keep each row of kFrasesSubrubrica on one line.
constexpr CategoriaModalidade kN = CategoriaModalidade::Nenhuma;
constexpr CategoriaModalidade kAM = CategoriaModalidade::AgravacaoMelhora;
constexpr CategoriaModalidade kCl = CategoriaModalidade::Clima;
constexpr CategoriaModalidade kDA = CategoriaModalidade::DesejoAversao;
constexpr CategoriaModalidade kLa = CategoriaModalidade::Lateralidade;
constexpr CategoriaModalidade kHo = CategoriaModalidade::Horario;

// 103 subrubric phrases. Order matters twice. Subrubrica index k is entry k, and the first 16
// entries of category Nenhuma (forehead through skin, in the current order) become the region list
// used by rubrica and sinonimo.
constexpr FraseSubrubrica kFrasesSubrubrica[] = {{"morning", "manhã", kHo},
                                                 {"forenoon", "antes do meio-dia", kHo},
                                                 {"noon", "meio-dia", kHo},
                                                 {"afternoon", "tarde", kHo},
                                                 {"evening", "anoitecer", kHo},
                                                 {"night", "noite", kHo},
                                                 {"midnight", "meia-noite", kHo},
                                                 {"after midnight", "após a meia-noite", kHo},
                                                 {"3 h", "3 h", kHo},
                                                 {"on waking", "ao acordar", kHo},
                                                 {"before sleep", "antes de dormir", kHo},
                                                 {"daytime", "durante o dia", kHo},
                                                 {"motion agg.", "movimento agr.", kAM},
                                                 {"rest amel.", "repouso melh.", kAM},
                                                 {"after eating", "após comer", kAM},
                                                 {"while walking", "ao caminhar", kAM},
                                                 {"lying", "deitado", kAM},
                                                 {"pressure amel.", "pressão melh.", kAM},
                                                 {"touch agg.", "toque agr.", kAM},
                                                 {"stooping", "ao curvar-se", kAM},
                                                 {"on rising", "ao levantar-se", kAM},
                                                 {"sitting", "sentado", kAM},
                                                 {"on coughing", "ao tossir", kAM},
                                                 {"during menses", "durante a menstruação", kAM},
                                                 {"cold weather", "tempo frio", kCl},
                                                 {"wet weather", "tempo úmido", kCl},
                                                 {"warm room", "quarto quente", kCl},
                                                 {"open air", "ar livre", kCl},
                                                 {"before a storm", "antes de tempestade", kCl},
                                                 {"wind", "vento", kCl},
                                                 {"exposure to sun", "exposição ao sol", kCl},
                                                 {"change of weather", "mudança de tempo", kCl},
                                                 {"desire for sweets", "desejo de doces", kDA},
                                                 {"desire for salt", "desejo de sal", kDA},
                                                 {"aversion to meat", "aversão a carne", kDA},
                                                 {"aversion to milk", "aversão a leite", kDA},
                                                 {"desire for company", "desejo de companhia", kDA},
                                                 {"aversion to company", "aversão a companhia", kDA},
                                                 {"desire for cold drinks", "desejo de bebidas frias", kDA},
                                                 {"aversion to bathing", "aversão a banho", kDA},
                                                 {"left", "esquerdo", kLa},
                                                 {"right", "direito", kLa},
                                                 {"left to right", "da esquerda para a direita", kLa},
                                                 {"right to left", "da direita para a esquerda", kLa},
                                                 {"one-sided", "unilateral", kLa},
                                                 {"forehead", "testa", kN},
                                                 {"occiput", "occipício", kN},
                                                 {"temples", "têmporas", kN},
                                                 {"vertex", "vértice", kN},
                                                 {"sides", "lados", kN},
                                                 {"eyes", "olhos", kN},
                                                 {"throat", "garganta", kN},
                                                 {"chest", "peito", kN},
                                                 {"stomach", "estômago", kN},
                                                 {"abdomen", "abdômen", kN},
                                                 {"back", "costas", kN},
                                                 {"knees", "joelhos", kN},
                                                 {"feet", "pés", kN},
                                                 {"hands", "mãos", kN},
                                                 {"fingers", "dedos", kN},
                                                 {"skin", "pele", kN},
                                                 {"burning", "ardente", kN},
                                                 {"stitching", "em pontadas", kN},
                                                 {"pressing", "em pressão", kN},
                                                 {"cutting", "cortante", kN},
                                                 {"tearing", "dilacerante", kN},
                                                 {"dull", "surda", kN},
                                                 {"sore", "dolorida", kN},
                                                 {"throbbing", "latejante", kN},
                                                 {"drawing", "repuxante", kN},
                                                 {"extending to ear", "estendendo-se ao ouvido", kN},
                                                 {"extending to eyes", "estendendo-se aos olhos", kN},
                                                 {"extending downward", "estendendo-se para baixo", kN},
                                                 {"alternating with", "alternando com", kN},
                                                 {"in children", "em crianças", kN},
                                                 {"in women", "em mulheres", kN},
                                                 {"in old people", "em idosos", kN},
                                                 {"after fright", "após susto", kN},
                                                 {"after grief", "após pesar", kN},
                                                 {"after anger", "após raiva", kN},
                                                 {"mental exertion", "esforço mental", kN},
                                                 {"with heat", "com calor", kN},
                                                 {"with nausea", "com náusea", kN},
                                                 {"with perspiration", "com transpiração", kN},
                                                 {"during chill", "durante o calafrio", kN},
                                                 {"during fever", "durante a febre", kN},
                                                 {"in spots", "em manchas", kN},
                                                 {"periodical", "periódica", kN},
                                                 {"sudden", "súbita", kN},
                                                 {"violent", "violenta", kN},
                                                 {"wandering", "errante", kN},
                                                 {"as if", "como se", kN},
                                                 {"business, about", "negócios, sobre", kN},
                                                 {"future, about", "futuro, sobre", kN},
                                                 {"health, about", "saúde, sobre", kN},
                                                 {"of death", "da morte", kN},
                                                 {"of being alone", "de ficar só", kN},
                                                 {"of dark", "do escuro", kN},
                                                 {"of crowds", "de multidões", kN},
                                                 {"anticipation, from", "antecipação, por", kN},
                                                 {"consolation agg.", "consolo agr.", kN},
                                                 {"music agg.", "música agr.", kN},
                                                 {"noise agg.", "ruído agr.", kN}};

// 80 genus names. Combined with the 40 species they give the 3200 distinct remedy names counted by
// numeroMedicamentosDistintos.
constexpr std::string_view kGeneros[] = {
    "Aconitum",   "Arnica",      "Belladonna", "Bryonia",      "Calcarea",    "Carbo",        "Causticum",
    "Chamomilla", "China",       "Cocculus",   "Colocynthis",  "Drosera",     "Ferrum",       "Gelsemium",
    "Graphites",  "Hepar",       "Hyoscyamus", "Ignatia",      "Ipecacuanha", "Kali",         "Lachesis",
    "Lycopodium", "Magnesia",    "Mercurius",  "Natrum",       "Nux",         "Phosphorus",   "Pulsatilla",
    "Rhus",       "Sepia",       "Silicea",    "Staphysagria", "Sulphur",     "Thuja",        "Veratrum",
    "Zincum",     "Apis",        "Arsenicum",  "Aurum",        "Baryta",      "Cantharis",    "Conium",
    "Digitalis",  "Dulcamara",   "Euphrasia",  "Hypericum",    "Ledum",       "Platina",      "Plumbum",
    "Ruta",       "Sabadilla",   "Secale",     "Spongia",      "Stramonium",  "Tarentula",    "Cuprum",
    "Argentum",   "Antimonium",  "Alumina",    "Ammonium",     "Borax",       "Cactus",       "Cimicifuga",
    "Crotalus",   "Glonoinum",   "Iodum",      "Kreosotum",    "Lac",         "Medorrhinum",  "Opium",
    "Petroleum",  "Podophyllum", "Psorinum",   "Sanguinaria",  "Stannum",     "Tuberculinum", "Valeriana",
    "Viola",      "Bismuthum",   "Cadmium"};

// Latin, English and Portuguese forms of a species word. The Latin form also feeds the remedy
// abbreviation.
struct EspecieFonte {
    std::string_view latim;
    std::string_view ingles;
    std::string_view portugues;
};

// 40 species. The first entry has an empty Latin part, and medicamento checks for exactly that to
// produce a bare genus name.
constexpr EspecieFonte kEspecies[] = {{"", "", ""},
                                      {"album", "white", "branco"},
                                      {"carbonicum", "carbonate", "carbonato"},
                                      {"muriaticum", "chloride", "cloreto"},
                                      {"sulphuricum", "sulphate", "sulfato"},
                                      {"phosphoricum", "phosphate", "fosfato"},
                                      {"aceticum", "acetate", "acetato"},
                                      {"nitricum", "nitrate", "nitrato"},
                                      {"iodatum", "iodide", "iodeto"},
                                      {"bromatum", "bromide", "brometo"},
                                      {"metallicum", "metal", "metálico"},
                                      {"vomica", "vomit nut", "noz-vômica"},
                                      {"officinalis", "common", "comum"},
                                      {"nigrum", "black", "negro"},
                                      {"rubrum", "red", "vermelho"},
                                      {"fluoratum", "fluoride", "fluoreto"},
                                      {"causticum", "caustic", "cáustico"},
                                      {"arsenicosum", "arsenite", "arsenito"},
                                      {"oxydatum", "oxide", "óxido"},
                                      {"toxicodendron", "poison oak", "sumagre venenoso"},
                                      {"napellus", "monkshood", "acônito"},
                                      {"tartaricum", "tartrate", "tartarato"},
                                      {"vegetabilis", "vegetable", "vegetal"},
                                      {"animalis", "animal", "animal"},
                                      {"corrosivus", "corrosive", "corrosivo"},
                                      {"solubilis", "soluble", "solúvel"},
                                      {"silicatum", "silicate", "silicato"},
                                      {"hispanica", "Spanish", "espanhola"},
                                      {"mutus", "mute", "mudo"},
                                      {"canadensis", "Canadian", "canadense"},
                                      {"americana", "American", "americana"},
                                      {"maritima", "sea", "marítimo"},
                                      {"cyanatum", "cyanide", "cianeto"},
                                      {"bichromicum", "bichromate", "bicromato"},
                                      {"lacticum", "lactate", "lactato"},
                                      {"oxalicum", "oxalate", "oxalato"},
                                      {"salicylicum", "salicylate", "salicilato"},
                                      {"benzoicum", "benzoate", "benzoato"},
                                      {"picricum", "picrate", "picrato"},
                                      {"citricum", "citrate", "citrato"}};

// 40 clinical entities, used by entidadeClinica and as the pool of conditions in perfilGeral.
constexpr Par kEntidades[] = {{"Asthma", "Asma"},
                              {"Migraine", "Enxaqueca"},
                              {"Otitis", "Otite"},
                              {"Sinusitis", "Sinusite"},
                              {"Gastritis", "Gastrite"},
                              {"Eczema", "Eczema"},
                              {"Psoriasis", "Psoríase"},
                              {"Hypertension", "Hipertensão"},
                              {"Depression", "Depressão"},
                              {"Insomnia", "Insônia"},
                              {"Colic", "Cólica"},
                              {"Cystitis", "Cistite"},
                              {"Bronchitis", "Bronquite"},
                              {"Tonsillitis", "Amigdalite"},
                              {"Conjunctivitis", "Conjuntivite"},
                              {"Rheumatism", "Reumatismo"},
                              {"Neuralgia", "Neuralgia"},
                              {"Hepatitis", "Hepatite"},
                              {"Anemia", "Anemia"},
                              {"Diabetes", "Diabetes"},
                              {"Gout", "Gota"},
                              {"Hemorrhoids", "Hemorroidas"},
                              {"Urticaria", "Urticária"},
                              {"Varicose veins", "Varizes"},
                              {"Influenza", "Gripe"},
                              {"Pneumonia", "Pneumonia"},
                              {"Dysmenorrhea", "Dismenorreia"},
                              {"Menopause", "Menopausa"},
                              {"Acne", "Acne"},
                              {"Herpes", "Herpes"},
                              {"Tachycardia", "Taquicardia"},
                              {"Epilepsy", "Epilepsia"},
                              {"Sciatica", "Ciática"},
                              {"Lumbago", "Lumbago"},
                              {"Laryngitis", "Laringite"},
                              {"Pharyngitis", "Faringite"},
                              {"Rhinitis", "Rinite"},
                              {"Colitis", "Colite"},
                              {"Arthritis", "Artrite"},
                              {"Panic attacks", "Síndrome do pânico"}};

// 24 theme categories. categoriaTema numbers them beyond this count.
constexpr Par kCategoriasTema[] = {{"emotions", "emoções"},
                                   {"fears", "medos"},
                                   {"relationships", "relacionamentos"},
                                   {"work", "trabalho"},
                                   {"family", "família"},
                                   {"body", "corpo"},
                                   {"sleep", "sono"},
                                   {"food", "alimentação"},
                                   {"weather", "clima"},
                                   {"sexuality", "sexualidade"},
                                   {"religion", "religião"},
                                   {"death", "morte"},
                                   {"money", "dinheiro"},
                                   {"childhood", "infância"},
                                   {"animals", "animais"},
                                   {"pain", "dor"},
                                   {"illness", "doença"},
                                   {"water", "água"},
                                   {"fire", "fogo"},
                                   {"loneliness", "solidão"},
                                   {"authority", "autoridade"},
                                   {"time", "tempo"},
                                   {"music", "música"},
                                   {"travel", "viagens"}};

// Portuguese-only causes, 18 entries, drawn without repeats by perfilCausas.
constexpr std::string_view kCausas[] = {"susto",
                                        "pesar",
                                        "raiva reprimida",
                                        "frio úmido",
                                        "excesso de trabalho",
                                        "vacinação",
                                        "supressão de erupções",
                                        "perda de líquidos vitais",
                                        "insolação",
                                        "ferimentos",
                                        "contusões",
                                        "má notícia",
                                        "decepção amorosa",
                                        "humilhação",
                                        "excesso de café",
                                        "noites em claro",
                                        "abuso de álcool",
                                        "mudança de tempo"};

// Portuguese-only modalities, 24 entries, drawn without repeats by perfilModalidades.
constexpr std::string_view kModalidades[] = {"frio",
                                             "calor",
                                             "movimento",
                                             "toque",
                                             "à noite",
                                             "de manhã",
                                             "após comer",
                                             "tempo úmido",
                                             "antes da tempestade",
                                             "consolo",
                                             "música",
                                             "ruído",
                                             "lado esquerdo",
                                             "lado direito",
                                             "deitado sobre o lado doloroso",
                                             "ar livre",
                                             "pressão firme",
                                             "repouso",
                                             "banho frio",
                                             "bebidas quentes",
                                             "após o sono",
                                             "ao subir escadas",
                                             "durante a menstruação",
                                             "luz intensa"};

// Pools for perfilGeral. They are converted lazily into function-local statics rather than into
// members.
constexpr std::string_view kAcoes[] = {"profunda", "rápida", "prolongada", "intensa", "lenta"};
// Ten body systems, of which perfilGeral joins one to three distinct entries.
constexpr std::string_view kSistemas[] = {
    "o sistema nervoso",       "as mucosas",         "o aparelho digestivo", "a pele",
    "o tecido conjuntivo",     "o coração",          "as articulações",      "o fígado",
    "o aparelho respiratório", "a circulação venosa"};

}  // namespace

// Every list is converted exactly once, here. The getters and perfil methods then only index the
// converted members and never touch the UTF-8 constants again, except through the statics in
// perfilGeral and textoRelacao.
VocabularioSintetico::VocabularioSintetico()
    : capitulos_(converter(kCapitulos)),
      rubricasBase_(converter(kRubricas)),
      qualificadores_(converter(kQualificadores)),
      entidades_(converter(kEntidades)),
      categoriasTema_(converter(kCategoriasTema)),
      causas_(converter(kCausas)),
      modalidades_(converter(kModalidades)) {
    // Each phrase is converted once. Regions are copied from the converted entry just pushed, so
    // both lists share the same Windows-1252 text.
    for (const FraseSubrubrica& frase : kFrasesSubrubrica) {
        frasesSubrubrica_.push_back({{utf8ParaCp1252(frase.ingles), utf8ParaCp1252(frase.portugues)}, frase.categoria});
        // Only phrases with no modality category count as regions, and the size check stops at 16.
        // Later Nenhuma phrases (the qualifier-like ones such as "burning") are therefore left
        // out.
        if (frase.categoria == CategoriaModalidade::Nenhuma && regioesSubrubrica_.size() < 16)
            regioesSubrubrica_.push_back(frasesSubrubrica_.back().textos);
    }
    // Converted in list order, so generos_[k] is kGeneros[k]; medicamento indexes it with i modulo
    // its size.
    generos_ = converter(kGeneros);
    // Position 0 keeps the empty-Latin species, which medicamento relies on for the bare genus
    // names at indices 0 to 79.
    for (const EspecieFonte& especie : kEspecies)
        especies_.push_back(
            {utf8ParaCp1252(especie.latim), utf8ParaCp1252(especie.ingles), utf8ParaCp1252(especie.portugues)});
}

// Indices inside the list return the base pair as it is. Larger ones reuse a base name with a
// round number, so any index works. Example: index 60 gives "Mind 2" and index 125 gives "Ear 3"
// (125 % 60 = 5, 125 / 60 + 1 = 3).
ParTextos VocabularioSintetico::capitulo(std::size_t i) const {
    if (i < capitulos_.size()) return capitulos_[i];
    // Requires a non-empty chapter list; the modulo picks which base name is repeated.
    ParTextos base = capitulos_[i % capitulos_.size()];
    // The suffix is ASCII digits, so no code-page conversion is needed before it is appended to
    // both languages.
    const std::string sufixo = std::string(" ").append(std::to_string(i / capitulos_.size() + 1));
    return {base.ingles + sufixo, base.portugues + sufixo};
}

// Integer weight per chapter index. The chosen cases key on the position inside the base list, so
// "Mind 2" (index 60) also weighs 12.
std::uint64_t VocabularioSintetico::pesoCapitulo(std::size_t i) const {
    // Case labels are base positions: 0 Mind, 30 Extremities, 37 Generalities, 2 Head, 36 Skin, 13
    // Stomach, 14 Abdomen, 28 Chest.
    switch (i % capitulos_.size()) {
        case 0: return 12;   // mind
        case 30: return 10;  // extremities
        case 37: return 8;   // generalities
        case 2: return 6;    // head
        case 36: return 5;   // skin
        case 13:
        case 14:
        case 28: return 4;
        // The default uses i itself, not i modulo the list size, giving 1, 2 or 3. Example: index
        // 1 (Vertigo) gives 1 + 1 % 3 = 2, and index 3 (Eye) gives 1 + 0 = 1.
        default: return 1 + i % 3;
    }
}

// Size of the index range over which rubrica never repeats: base names, then base plus qualifier,
// then base plus qualifier plus region.
std::size_t VocabularioSintetico::numeroRubricasDistintas() const {
    const std::size_t b = rubricasBase_.size(), q = qualificadores_.size();
    // With 103 bases, 52 qualifiers and 16 regions this is 103 + 5356 + 85696 = 91155; beyond
    // that, rubrica wraps and repeats text.
    return b + b * q + b * q * regioesSubrubrica_.size();
}

// Maps an index to a rubric name in three bands, matching numeroRubricasDistintas. The base cycles
// fastest, then the qualifier, then the region.
ParTextos VocabularioSintetico::rubrica(std::size_t i) const {
    const std::size_t b = rubricasBase_.size(), q = qualificadores_.size();
    // First band: the plain base names, indices 0 to 102.
    if (i < b) return rubricasBase_[i];
    // Rebases the index so the two qualified bands start at 0. The base is then i % b and the
    // qualifier (i / b) % q.
    i -= b;
    ParTextos texto = rubricasBase_[i % b];
    // Example: index 103 becomes 0, giving base 0 and qualifier 0, i.e. "Anxiety burning"; index
    // 104 gives "Fear burning".
    const ParTextos& qualificador = qualificadores_[(i / b) % q];
    texto.ingles += " " + qualificador.ingles;
    texto.portugues += " " + qualificador.portugues;
    // Only the third band adds a region. Rebased index 5356 (b * q) is the first to get one, so
    // index 5459 reads "Anxiety burning, forehead".
    if (i >= b * q) {
        // The -1 makes the first b * q indices of this band use region 0. The modulo wraps once
        // all 16 regions are used, which is where repeats begin.
        const ParTextos& regiao = regioesSubrubrica_[(i / (b * q) - 1) % regioesSubrubrica_.size()];
        texto.ingles += ", " + regiao.ingles;
        texto.portugues += ", " + regiao.portugues;
    }
    return texto;
}

// Single phrases plus every ordered pair of two different phrases. With 103 phrases that is 103 +
// 103 * 102 = 10609.
std::size_t VocabularioSintetico::numeroSubrubricasDistintas() const {
    const std::size_t p = frasesSubrubrica_.size();
    // Needs at least one phrase, since p - 1 is also used as a divisor in subrubrica.
    return p + p * (p - 1);
}

// Indices below p return one phrase. Higher indices are folded into an ordered pair (a, b) with a
// ≠ b, joined as "first, second".
TextoSubrubrica VocabularioSintetico::subrubrica(std::size_t i) const {
    const std::size_t p = frasesSubrubrica_.size();
    if (i < p) return frasesSubrubrica_[i];
    // The modulo makes indices past the count wrap back to the first pair instead of running off
    // the end.
    i = (i - p) % (p * (p - 1));
    // a runs over all p phrases, and b over the p - 1 others. Example: rebased 0 gives a = 0, b =
    // 0, which becomes 1, so "morning, forenoon"; rebased 102 gives a = 1, b = 0, so "forenoon,
    // morning".
    const std::size_t a = i / (p - 1);
    std::size_t b = i % (p - 1);
    // Skipping position a keeps the two phrases of a pair distinct, so "morning, morning" never
    // occurs.
    if (b >= a) ++b;
    const TextoSubrubrica& primeira = frasesSubrubrica_[a];
    const TextoSubrubrica& segunda = frasesSubrubrica_[b];
    TextoSubrubrica texto;
    texto.textos.ingles = primeira.textos.ingles + ", " + segunda.textos.ingles;
    texto.textos.portugues = primeira.textos.portugues + ", " + segunda.textos.portugues;
    // The first phrase's category wins unless it has none. "forehead, left" therefore takes the
    // laterality category, and a pair with no category on either side stays Nenhuma.
    texto.categoria = primeira.categoria != CategoriaModalidade::Nenhuma ? primeira.categoria : segunda.categoria;
    return texto;
}

// Genus times species: 80 * 40 = 3200. medicamento wraps past this.
std::size_t VocabularioSintetico::numeroMedicamentosDistintos() const {
    return generos_.size() * especies_.size();
}

// Builds all three names and an abbreviation from one index. The genus cycles fastest, so indices
// 0 to 79 are the bare genera and 80 to 159 pair each genus with the second species.
NomesMedicamento VocabularioSintetico::medicamento(std::size_t i) const {
    // Example: index 164 gives genus 164 % 80 = 4 (Calcarea) and species 164 / 80 = 2
    // (carbonicum).
    const std::string& genero = generos_[i % generos_.size()];
    const Especie& especie = especies_[(i / generos_.size()) % especies_.size()];
    NomesMedicamento nomes;
    // First four bytes of the genus, or the whole genus when it is shorter. "Lac" stays "Lac" and
    // becomes "Lac.".
    nomes.abreviatura = genero.substr(0, 4);
    // Only the empty-Latin species takes this branch, so bare genus names get the abbreviation
    // "Acon." style with no species part.
    if (especie.latim.empty()) {
        nomes.nomeLatino = genero;
        nomes.nomeIngles = genero;
        nomes.nomePortugues = genero;
        nomes.abreviatura += ".";
    } else {
        nomes.nomeLatino = genero + " " + especie.latim;
        nomes.nomeIngles = genero + " " + especie.ingles;
        nomes.nomePortugues = genero + " " + especie.portugues;
        // Adds the first two letters of the Latin species. Index 164 yields "Calc-ca." for
        // "Calcarea carbonicum", and index 80 yields "Acon-al.".
        nomes.abreviatura.append("-").append(especie.latim, 0, 2).append(".");
    }
    return nomes;
}

// The first 40 indices are the plain entities. Later ones add a qualifier, and there is no wrap or
// counter for entities here.
ParTextos VocabularioSintetico::entidadeClinica(std::size_t i) const {
    if (i < entidades_.size()) return entidades_[i];
    ParTextos texto = entidades_[i % entidades_.size()];
    // The qualifier advances once per full pass over the entities, starting at qualifier 0. Index
    // 40 gives "Asthma burning" and index 80 gives "Asthma stitching".
    const ParTextos& qualificador = qualificadores_[(i / entidades_.size() - 1) % qualificadores_.size()];
    texto.ingles += " " + qualificador.ingles;
    texto.portugues += " " + qualificador.portugues;
    return texto;
}

// Size of the index range over which sinonimo never repeats: every base-qualifier pair, once
// without a region and once with each of the 16 regions. That is 5356 * 17 = 91052.
std::size_t VocabularioSintetico::numeroSinonimosDistintos() const {
    const std::size_t b = rubricasBase_.size(), q = qualificadores_.size();
    return b * q * (regioesSubrubrica_.size() + 1);
}

// Unlike rubrica, there is no plain-base band. Index 0 already joins base 0 with qualifier 0, and
// the region band starts at b * q.
ParTextos VocabularioSintetico::sinonimo(std::size_t i) const {
    const std::size_t b = rubricasBase_.size(), q = qualificadores_.size();
    const ParTextos& base = rubricasBase_[i % b];
    const ParTextos& qualificador = qualificadores_[(i / b) % q];
    // The word order differs by language: qualifier before base in English, base before qualifier
    // in Portuguese. Both are joined first and then passed through minusculas.
    ParTextos texto{minusculas(qualificador.ingles + " " + base.ingles),
                    minusculas(base.portugues + " " + qualificador.portugues)};
    // A result of 0 means no region. From 1 upward, region (regiao - 1) % 16 is appended in
    // parentheses after minusculas, so it is not passed through it.
    const std::size_t regiao = i / (b * q);
    if (regiao > 0) {
        const ParTextos& r = regioesSubrubrica_[(regiao - 1) % regioesSubrubrica_.size()];
        texto.ingles += " (" + r.ingles + ")";
        texto.portugues += " (" + r.portugues + ")";
    }
    return texto;
}

// Only the base list size; categoriaTema still accepts larger indices by numbering them.
std::size_t VocabularioSintetico::numeroCategoriasTema() const {
    return categoriasTema_.size();
}

// Same numbering scheme as capitulo. Example: with 24 categories, index 24 gives "emotions 2" and
// index 50 gives "weather 3".
ParTextos VocabularioSintetico::categoriaTema(std::size_t i) const {
    if (i < categoriasTema_.size()) return categoriasTema_[i];
    ParTextos texto = categoriasTema_[i % categoriasTema_.size()];
    // The number counts full passes over the list, starting at 2 for the first repeat.
    const std::string sufixo = std::string(" ").append(std::to_string(i / categoriasTema_.size() + 1));
    return {texto.ingles + sufixo, texto.portugues + sufixo};
}

// Plain bases plus each base with each qualifier: 103 * 53 = 5459. Past this, tema wraps the
// qualifier.
std::size_t VocabularioSintetico::numeroTemasDistintos() const {
    return rubricasBase_.size() * (qualificadores_.size() + 1);
}

// Theme names from the rubric bases. Both languages put the qualifier after the base, and
// everything goes through minusculas.
ParTextos VocabularioSintetico::tema(std::size_t i) const {
    const std::size_t b = rubricasBase_.size();
    const ParTextos& base = rubricasBase_[i % b];
    // First band: the base names alone.
    if (i < b) return {minusculas(base.ingles), minusculas(base.portugues)};
    // Index 103 gives base 0 with qualifier 0; the qualifier advances every 103 indices and cycles
    // modulo 52.
    const ParTextos& qualificador = qualificadores_[(i / b - 1) % qualificadores_.size()];
    return {minusculas(base.ingles + " " + qualificador.ingles),
            minusculas(base.portugues + " " + qualificador.portugues)};
}

// Composes a one-sentence Portuguese profile: the given Latin name, a drawn action, one to three
// distinct systems and one to three clinical entities, ending in a period.
std::string VocabularioSintetico::perfilGeral(const std::string& nomeLatino, GeradorAleatorio& aleatorio) const {
    // Function-local statics are converted on the first call only and shared by every later call
    // on any instance.
    static const std::vector<std::string> acoes = converter(kAcoes);
    static const std::vector<std::string> sistemas = converter(kSistemas);
    std::string texto =
        nomeLatino + utf8ParaCp1252(": medicamento de ação ") + acoes[aleatorio.abaixoDe(acoes.size())] + " sobre " +
        juntarSorteados(sistemas, aleatorio, aleatorio.entre(1, 3)) + utf8ParaCp1252(", indicado em quadros de ");
    // Unlike the systems, entities are drawn with plain indices, so the same condition can appear
    // twice in one profile.
    const std::size_t quadros = static_cast<std::size_t>(aleatorio.entre(1, 3));
    for (std::size_t k = 0; k < quadros; ++k) {
        if (k > 0) texto += ", ";
        // Uses the Portuguese entity text from the converted member list, passed through
        // minusculas.
        texto += minusculas(entidades_[aleatorio.abaixoDe(entidades_.size())].portugues);
    }
    return texto + ".";
}

// Joins a drawn count of base rubric names. Repeats are allowed, and a count of zero or less
// yields just ".".
std::string VocabularioSintetico::perfilLista(GeradorAleatorio& aleatorio, int minimo, int maximo) const {
    std::string texto;
    // minimo and maximo are passed straight to entre, so their meaning as bounds is whatever entre
    // applies.
    const int n = aleatorio.entre(minimo, maximo);
    for (int k = 0; k < n; ++k) {
        if (k > 0) texto += ", ";
        const std::size_t i = static_cast<std::size_t>(aleatorio.abaixoDe(rubricasBase_.size()));
        texto += minusculas(rubricasBase_[i].portugues);
        // Some entries get a drawn Portuguese qualifier. Each item makes one or three draws, so
        // the number of draws varies with the outcome.
        if (aleatorio.chance(300)) texto += " " + qualificadores_[aleatorio.abaixoDe(qualificadores_.size())].portugues;
    }
    return texto + ".";
}

// Picks two to five distinct base chapter names in Portuguese, never the numbered ones that
// capitulo builds.
std::string VocabularioSintetico::perfilRegioes(GeradorAleatorio& aleatorio) const {
    std::vector<std::string> nomes;
    // Rebuilds the 60-name list on every call; juntarSorteados needs a vector of strings.
    for (const ParTextos& capitulo : capitulos_) nomes.push_back(capitulo.portugues);
    return juntarSorteados(nomes, aleatorio, aleatorio.entre(2, 5)) + ".";
}

// Two to six distinct names from the first 20 base rubrics, Anxiety through Grief in the current
// list order.
std::string VocabularioSintetico::perfilMental(GeradorAleatorio& aleatorio) const {
    std::vector<std::string> nomes;
    // Index 19 must exist, so this depends on kRubricas keeping at least 20 entries.
    for (std::size_t i = 0; i < 20; ++i) nomes.push_back(minusculas(rubricasBase_[i].portugues));
    return juntarSorteados(nomes, aleatorio, aleatorio.entre(2, 6)) + ".";
}

// One to three distinct causes, already converted in the constructor.
std::string VocabularioSintetico::perfilCausas(GeradorAleatorio& aleatorio) const {
    return juntarSorteados(causas_, aleatorio, aleatorio.entre(1, 3)) + ".";
}

// Two to five distinct modalities out of the 24 available.
std::string VocabularioSintetico::perfilModalidades(GeradorAleatorio& aleatorio) const {
    return juntarSorteados(modalidades_, aleatorio, aleatorio.entre(2, 5)) + ".";
}

// A made-up citation: a drawn volume (entre 1 to 12) and page (entre 1 to 900). The fixed
// Portuguese text is converted on every call.
std::string VocabularioSintetico::perfilFonte(GeradorAleatorio& aleatorio) const {
    return utf8ParaCp1252("Matéria médica sintética, volume ") + std::to_string(aleatorio.entre(1, 12)) +
           utf8ParaCp1252(", página ") + std::to_string(aleatorio.entre(1, 900)) + ".";
}

// Appends one drawn note to the abbreviation; every note begins with a space or " (" so no
// separator is added here.
std::string VocabularioSintetico::textoRelacao(const std::string& abreviatura, GeradorAleatorio& aleatorio) const {
    static constexpr std::string_view kNotas[] = {" (crônico)",
                                                  " (agudo)",
                                                  " em casos recentes",
                                                  " após a crise",
                                                  " na convalescença",
                                                  " se os sintomas voltarem",
                                                  " (consultar a matéria médica)"};
    // Converted once on the first call and shared afterwards, like the statics in perfilGeral.
    static const std::vector<std::string> notas = converter(kNotas);
    // One draw per call; the abbreviation is used exactly as the caller passed it.
    return abreviatura + notas[aleatorio.abaixoDe(notas.size())];
}

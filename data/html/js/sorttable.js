/*
 * sorttable.js - sorts the rows of every table of class "sortable" by a click on one of the
 * cells of its first row (the head row).
 *
 * - The first row stays on top; every other row of the table is sorted.
 * - A column whose non-empty cells are all numbers is sorted as numbers, highest first on the
 *   first click (an empty cell counts as 0); any other column is sorted as text, A to Z first,
 *   ignoring case and accents.
 * - A second click on the same head cell reverses the order. The sort is stable: rows that
 *   compare equal keep the order they had before the click.
 * - The head cell of the sorted column gets the class "ordem-crescente" or "ordem-decrescente".
 *
 * The pages load this script in their head, before the table exists, so the tables are
 * prepared once the document has been read.
 */
(function () {
  "use strict";

  var textoCelula = function (celula) {
    if (!celula) {
      return "";
    }
    return (celula.textContent || "").replace(/\u00a0/g, " ").trim();
  };

  var numero = function (texto) {
    if (texto === "") {
      return 0;
    }
    return parseFloat(texto.replace(",", "."));
  };

  var ehNumero = function (texto) {
    return /^[-+]?\d+([.,]\d+)?$/.test(texto);
  };

  var compararTexto = function (a, b) {
    return a.localeCompare(b, "pt", { sensitivity: "base", numeric: true });
  };

  var linhasDaTabela = function (tabela) {
    // Rows of the table itself (not of tables nested in its cells), in document order.
    var todas = [];
    for (var i = 0; i < tabela.rows.length; i++) {
      todas.push(tabela.rows[i]);
    }
    return todas;
  };

  var ordenar = function (tabela, cabeca, coluna) {
    var linhas = linhasDaTabela(tabela);
    if (linhas.length < 3) {
      return;
    }
    var corpo = linhas.slice(1);
    var numerica = true;
    var valores = corpo.map(function (linha, posicao) {
      var texto = textoCelula(linha.cells[coluna]);
      if (texto !== "" && !ehNumero(texto)) {
        numerica = false;
      }
      return { linha: linha, texto: texto, posicao: posicao };
    });

    var decrescente;
    if (cabeca.classList.contains("ordem-crescente")) {
      decrescente = true;
    } else if (cabeca.classList.contains("ordem-decrescente")) {
      decrescente = false;
    } else {
      decrescente = numerica;
    }

    valores.sort(function (x, y) {
      var r = numerica ? numero(x.texto) - numero(y.texto) : compararTexto(x.texto, y.texto);
      if (decrescente) {
        r = -r;
      }
      return r !== 0 ? r : x.posicao - y.posicao;
    });

    // Put the rows back after the head row, in the new order, in the head row's container.
    var recipiente = corpo[0].parentNode;
    valores.forEach(function (v) {
      v.linha.parentNode.removeChild(v.linha);
      recipiente.appendChild(v.linha);
    });

    var cabecas = linhas[0].cells;
    for (var i = 0; i < cabecas.length; i++) {
      cabecas[i].classList.remove("ordem-crescente", "ordem-decrescente");
    }
    cabeca.classList.add(decrescente ? "ordem-decrescente" : "ordem-crescente");
  };

  var preparar = function (tabela) {
    if (tabela.getAttribute("data-ordenavel") === "1" || tabela.rows.length === 0) {
      return;
    }
    tabela.setAttribute("data-ordenavel", "1");
    var cabecas = tabela.rows[0].cells;
    for (var i = 0; i < cabecas.length; i++) {
      (function (cabeca, coluna) {
        cabeca.title = cabeca.title || "Clique para ordenar";
        cabeca.addEventListener("click", function () {
          ordenar(tabela, cabeca, coluna);
        });
      })(cabecas[i], i);
    }
  };

  var prepararTodas = function () {
    var tabelas = document.querySelectorAll("table.sortable");
    for (var i = 0; i < tabelas.length; i++) {
      preparar(tabelas[i]);
    }
  };

  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", prepararTodas);
  } else {
    prepararTodas();
  }
})();

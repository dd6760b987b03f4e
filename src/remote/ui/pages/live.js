'use strict';
(() => {
  const $ = (id) => document.getElementById(id);
  if (new URLSearchParams(location.search).get('bg') === 'transparent') {
    document.documentElement.classList.add('transparent');
  }

  function grouped(results) {
    const groups = new Map();
    for (const result of results) {
      if (!groups.has(result.level)) groups.set(result.level, []);
      groups.get(result.level).push(result);
    }
    return groups;
  }

  function render(state) {
    $('level').textContent = state.level === null ? '未选择' : state.level;
    $('rolling').hidden = !state.rolling;
    sortilo.fill($('winners'), state.winners, (entry) => sortilo.item('li', entry));
    const sections = [];
    for (const [level, results] of grouped(state.results)) {
      const section = document.createElement('section');
      section.className = 'level-results';
      section.append(sortilo.item('h3', level + '（' + results.length + '）'));
      const list = document.createElement('ol');
      sortilo.fill(list, results, (result) =>
        sortilo.item('li', result.entry + (result.forfeit ? '（放弃领奖）' : ''),
                     result.forfeit ? 'forfeit' : ''));
      section.append(list);
      sections.push(section);
    }
    $('results').replaceChildren(...sections);
    if (sections.length === 0) $('results').append(sortilo.item('p', '还没有中奖结果。', 'empty'));
  }

  sortilo.connect(render);
})();
